#include "folder_tool/rules/name_patterns.h"

#include <algorithm>
#include <optional>

#include "classlib/system/program_text.h"
#include "folder_tool/res/text_ids.h"

namespace folder_tool {

namespace {

// Longer numbers are no range anybody means, and 18 digits keep every
// difference of two ends inside 64 bits.
constexpr size_t kMaxDigits = 18;

struct TRangeEnd {
    std::int64_t Value = 0;
    bool IsLetter = false;
    bool IsPadded = false;  // a number written with a leading zero
    int Digits = 0;
};

std::optional<TRangeEnd> ParseRangeEnd(std::wstring_view text) {
    if (text.size() == 1 && ((text[0] >= L'a' && text[0] <= L'z') || (text[0] >= L'A' && text[0] <= L'Z')))
        return TRangeEnd{text[0], true};
    const bool negative = !text.empty() && text[0] == L'-';
    const std::wstring_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
    std::int64_t value = 0;
    for (const wchar_t c : digits) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    return TRangeEnd{negative ? -value : value, false, digits.size() > 1 && digits[0] == L'0',
                     static_cast<int>(digits.size())};
}

bool IsUpper(std::int64_t letter) { return letter >= L'A' && letter <= L'Z'; }

void AppendNumber(std::int64_t value, int width, std::wstring& out) {
    if (value < 0) out += L'-';
    // The magnitude as unsigned: no negation of the smallest value overflows.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    wchar_t digits[24];
    int length = 0;
    do {
        digits[length++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    for (int pad = length; pad < width; ++pad) out += L'0';
    while (length > 0) out += digits[--length];
}

// The words for the date and time when OK runs, and their digits.
std::optional<std::wstring> DateWord(std::wstring_view word, const TPatternClock& clock) {
    std::wstring text;
    const auto two = [&text](int value) { AppendNumber(value, 2, text); };
    if (word == L"yyyy") {
        AppendNumber(clock.Year, 4, text);
    } else if (word == L"yy") {
        two(clock.Year % 100);
    } else if (word == L"MM") {
        two(clock.Month);
    } else if (word == L"dd") {
        two(clock.Day);
    } else if (word == L"HH") {
        two(clock.Hour);
    } else if (word == L"mm") {
        two(clock.Minute);
    } else if (word == L"ss") {
        two(clock.Second);
    } else if (word == L"date") {
        AppendNumber(clock.Year, 4, text);
        text += L'-';
        two(clock.Month);
        text += L'-';
        two(clock.Day);
    } else {
        return std::nullopt;
    }
    return text;
}

}  // namespace

void TNamePattern::TPart::AppendChoice(std::uint64_t index, std::wstring& out) const {
    switch (Kind) {
        case TKind::Literal: out += Text; break;
        case TKind::Alternatives: out += Choices[index]; break;
        case TKind::Numbers: AppendNumber(First + static_cast<std::int64_t>(index) * Step, Width, out); break;
        case TKind::Letters: out += static_cast<wchar_t>(First + static_cast<std::int64_t>(index) * Step); break;
    }
}

TNamePattern::TNamePattern(std::wstring_view text, const TPatternClock& clock) {
    size_t at = 0;
    while (at < text.size() && fault_ == TPatternFault::None) {
        const size_t brace = text.find_first_of(L"{}", at);
        if (brace == text.npos) {
            AddLiteral(text.substr(at));
            break;
        }
        AddLiteral(text.substr(at, brace - at));
        hasBraces_ = true;
        const wchar_t c = text[brace];
        if (brace + 1 < text.size() && text[brace + 1] == c) {
            AddLiteral(text.substr(brace, 1));
            at = brace + 2;
        } else if (c == L'}') {
            Refuse(TPatternFault::StrayClosingBrace, {});
        } else if (const size_t end = text.find_first_of(L"{}", brace + 1); end == text.npos) {
            Refuse(TPatternFault::UnclosedBrace, text.substr(brace + 1));
        } else if (text[end] == L'{') {
            Refuse(TPatternFault::NestedBrace, text.substr(brace + 1, end - brace - 1));
        } else {
            AddPattern(text.substr(brace + 1, end - brace - 1), clock);
            at = end + 1;
        }
    }
    if (fault_ == TPatternFault::None && count_ > kMaxPatternNames) fault_ = TPatternFault::TooMany;
}

void TNamePattern::AddLiteral(std::wstring_view text) {
    if (text.empty()) return;
    if (parts_.empty() || parts_.back().Kind != TPart::TKind::Literal) parts_.emplace_back();
    parts_.back().Text.append(text);
}

void TNamePattern::AddPattern(std::wstring_view inner, const TPatternClock& clock) {
    if (std::optional<std::wstring> date = DateWord(inner, clock)) {
        AddLiteral(*date);
        return;
    }
    TPart part;
    if (const size_t dots = inner.find(L".."); dots != inner.npos) {
        const std::wstring_view rest = inner.substr(dots + 2);
        const size_t stepDots = rest.find(L"..");
        const std::optional<TRangeEnd> first = ParseRangeEnd(inner.substr(0, dots));
        const std::optional<TRangeEnd> last = ParseRangeEnd(rest.substr(0, stepDots));
        std::optional<TRangeEnd> step = TRangeEnd{1};
        if (stepDots != rest.npos) step = ParseRangeEnd(rest.substr(stepDots + 2));
        const bool numbers = first && last && !first->IsLetter && !last->IsLetter;
        const bool letters =
            first && last && first->IsLetter && last->IsLetter && IsUpper(first->Value) == IsUpper(last->Value);
        if ((numbers || letters) && step && !step->IsLetter) {
            if (step->Value == 0) return Refuse(TPatternFault::ZeroStep, inner);
            const std::uint64_t stride =
                step->Value < 0 ? 0 - static_cast<std::uint64_t>(step->Value) : static_cast<std::uint64_t>(step->Value);
            const bool descending = last->Value < first->Value;
            const std::uint64_t span = descending ? static_cast<std::uint64_t>(first->Value - last->Value)
                                                  : static_cast<std::uint64_t>(last->Value - first->Value);
            part.Kind = numbers ? TPart::TKind::Numbers : TPart::TKind::Letters;
            part.First = first->Value;
            part.Step = descending ? -static_cast<std::int64_t>(stride) : static_cast<std::int64_t>(stride);
            part.Count = span / stride + 1;
            if (first->IsPadded || last->IsPadded) part.Width = std::max(first->Digits, last->Digits);
        }
    }
    if (part.Kind == TPart::TKind::Literal && inner.find(L',') != inner.npos) {
        part.Kind = TPart::TKind::Alternatives;
        for (size_t start = 0;;) {
            const size_t comma = inner.find(L',', start);
            part.Choices.emplace_back(inner.substr(start, comma - start));
            if (comma == inner.npos) break;
            start = comma + 1;
        }
        part.Count = part.Choices.size();
    }
    if (part.Kind == TPart::TKind::Literal) return Refuse(TPatternFault::UnknownPattern, inner);
    // Saturates just past the cap: the product of a few long ranges would
    // not fit in 64 bits.
    count_ = part.Count > kMaxPatternNames ? kMaxPatternNames + 1 : std::min(count_ * part.Count, kMaxPatternNames + 1);
    parts_.push_back(std::move(part));
}

void TNamePattern::Refuse(TPatternFault fault, std::wstring_view pattern) {
    fault_ = fault;
    faultPattern_ = pattern;
}

std::wstring TNamePattern::NameAt(std::uint64_t index) const {
    std::vector<std::uint64_t> digits(parts_.size());
    for (size_t k = parts_.size(); k-- > 0;) {
        digits[k] = index % parts_[k].Count;
        index /= parts_[k].Count;
    }
    std::wstring name;
    for (size_t k = 0; k < parts_.size(); ++k) parts_[k].AppendChoice(digits[k], name);
    return name;
}

TPatternNames::TPatternNames(const TNamePattern& pattern)
    : pattern_(pattern),
      digits_(pattern.parts_.size()),
      partStart_(pattern.parts_.size()),
      done_(pattern.Fault() != TPatternFault::None) {}

bool TPatternNames::Next(std::wstring_view& name) {
    if (done_) return false;
    const std::vector<TNamePattern::TPart>& parts = pattern_.parts_;
    size_t changed = 0;
    if (started_) {
        // The last pattern counts fastest; one that wraps carries to the one before.
        changed = parts.size();
        for (;;) {
            if (changed == 0) {
                done_ = true;
                return false;
            }
            --changed;
            if (++digits_[changed] < parts[changed].Count) break;
            digits_[changed] = 0;
        }
        name_.resize(partStart_[changed]);
    }
    started_ = true;
    for (size_t k = changed; k < parts.size(); ++k) {
        partStart_[k] = name_.size();
        parts[k].AppendChoice(digits_[k], name_);
    }
    name = name_;
    return true;
}

std::wstring PatternFaultText(const TNamePattern& pattern) {
    switch (pattern.Fault()) {
        case TPatternFault::UnclosedBrace: return classlib::UiText(IDS_ZOLT_PATTERN_UNCLOSED);
        case TPatternFault::StrayClosingBrace: return classlib::UiText(IDS_ZOLT_PATTERN_STRAY_CLOSE);
        case TPatternFault::NestedBrace: return classlib::UiText(IDS_ZOLT_PATTERN_NESTED);
        case TPatternFault::UnknownPattern: return classlib::UiText(IDS_ZOLT_PATTERN_UNKNOWN, {pattern.FaultPattern()});
        case TPatternFault::ZeroStep: return classlib::UiText(IDS_ZOLT_PATTERN_ZERO_STEP, {pattern.FaultPattern()});
        case TPatternFault::TooMany:
            return classlib::UiText(IDS_ZOLT_PATTERN_TOO_MANY, {std::to_wstring(kMaxPatternNames)});
        case TPatternFault::None: break;
    }
    return {};
}

}  // namespace folder_tool
