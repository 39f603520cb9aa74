#pragma once
// Names that stand for a series of names: ranges ({1..12}, {a..e}),
// alternatives ({draft,final}) and the date and time ({yyyy}, {date}), with
// {{ and }} for a literal brace. Pure logic: the time comes from the caller.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace folder_tool {

// One OK makes at most this many folders from patterns.
constexpr std::uint64_t kMaxPatternNames = 10000;

// The local date and time that the date words stand for.
struct TPatternClock {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// Why a name cannot be expanded: the first brace mistake from the left, or a
// product past the cap.
enum class TPatternFault { None, UnclosedBrace, StrayClosingBrace, NestedBrace, UnknownPattern, ZeroStep, TooMany };

class TNamePattern {
public:
    TNamePattern(std::wstring_view text, const TPatternClock& clock);

    TPatternFault Fault() const noexcept { return fault_; }
    // The text between the braces of the pattern at fault, for its reason.
    const std::wstring& FaultPattern() const noexcept { return faultPattern_; }
    // Whether the text holds a brace at all, so that it is worth a preview.
    bool HasBraces() const noexcept { return hasBraces_; }
    // How many names the text stands for; past the cap, kMaxPatternNames + 1.
    // Without a fault, at least one.
    std::uint64_t Count() const noexcept { return count_; }

    // The name with this index (below Count(), without a fault), in the
    // order a reader expects: the last pattern counts fastest.
    std::wstring NameAt(std::uint64_t index) const;

private:
    friend class TPatternNames;

    // Literal text, or one pattern's choices, worked out on demand.
    struct TPart {
        enum class TKind { Literal, Numbers, Letters, Alternatives } Kind = TKind::Literal;
        std::wstring Text;                  // the literal
        std::vector<std::wstring> Choices;  // the alternatives
        std::int64_t First = 0;
        std::int64_t Step = 1;  // negative for a descending range
        std::uint64_t Count = 1;
        int Width = 0;  // zero-padded numbers' width in digits

        void AppendChoice(std::uint64_t index, std::wstring& out) const;
    };

    void AddLiteral(std::wstring_view text);
    void AddPattern(std::wstring_view inner, const TPatternClock& clock);
    void Refuse(TPatternFault fault, std::wstring_view pattern);

    std::vector<TPart> parts_;
    std::uint64_t count_ = 1;
    TPatternFault fault_ = TPatternFault::None;
    std::wstring faultPattern_;
    bool hasBraces_ = false;
};

// Walks a pattern's names one after another; each step rewrites only what
// follows the first pattern that changed.
class TPatternNames {
public:
    // The pattern must outlive the walk. A pattern at fault gives no name.
    explicit TPatternNames(const TNamePattern& pattern);

    // Points `name` at the next name, which holds until the next call;
    // false when there are no more.
    bool Next(std::wstring_view& name);

private:
    const TNamePattern& pattern_;  // not owned
    std::vector<std::uint64_t> digits_;
    std::vector<size_t> partStart_;  // where each part begins in the last name
    std::wstring name_;
    bool started_ = false;
    bool done_;
};

// Why OK refuses a pattern at fault, for the user; empty without a fault.
std::wstring PatternFaultText(const TNamePattern& pattern);

}  // namespace folder_tool
