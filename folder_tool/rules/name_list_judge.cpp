#include "folder_tool/rules/name_list_judge.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "folder_tool/rules/folder_name_rules.h"
#include "folder_tool/rules/name_lines.h"

namespace folder_tool {

namespace {

// The parts of a line as the file system reads the path: empty parts (a
// doubled or leading separator) fall away.
std::vector<std::wstring_view> PathParts(std::wstring_view line) {
    std::vector<std::wstring_view> parts;
    size_t partStart = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != L'\\' && line[i] != L'/') continue;
        if (i > partStart) parts.push_back(line.substr(partStart, i - partStart));
        partStart = i + 1;
    }
    return parts;
}

}  // namespace

TNameVerdict TNameListJudge::Judge(std::wstring_view target, std::wstring_view text, const PathKindFn& pathKind) {
    ReplaceLines(0, lines_.size(), 0, text_.size(), text);
    return JudgeText(target, pathKind);
}

std::optional<TNameVerdict> TNameListJudge::JudgeEdit(std::wstring_view target, const classlib::TTextEdit& edit,
                                                      const PathKindFn& pathKind) {
    if (edit.Start > text_.size() || edit.Removed > text_.size() - edit.Start) return std::nullopt;
    // The lines of the characters just before and just after the edit are
    // read again with it: a line break that it makes may join one of theirs
    // (CR and LF), or part them.
    size_t first = 0;
    size_t count = 0;
    size_t regionStart = 0;
    size_t regionEnd = 0;
    if (!lines_.empty()) {
        first = LineHolding(edit.Start == 0 ? 0 : edit.Start - 1);
        const size_t last = LineHolding(edit.Start + edit.Removed);
        count = last - first + 1;
        regionStart = lines_[first].start;
        regionEnd = last + 1 < lines_.size() ? lines_[last + 1].start : text_.size();
    }
    region_.assign(text_, regionStart, edit.Start - regionStart);
    region_ += edit.Inserted;
    region_.append(text_, edit.Start + edit.Removed, regionEnd - edit.Start - edit.Removed);
    ReplaceLines(first, count, regionStart, regionEnd - regionStart, region_);
    return JudgeText(target, pathKind);
}

TNameVerdict TNameListJudge::JudgeText(std::wstring_view target, const PathKindFn& pathKind) {
    if (target != target_) {
        target_.assign(target);
        Forget();
    }
    if (pathKind(target_) != TPathKind::Folder) return MissingTargetVerdict();
    // As the whole verdict does, the lines are judged in order up to the
    // first bad one; the lines after it wait until they count.
    TListLineJudge lineJudge(target_);
    for (size_t i = 0; i < lines_.size(); ++i) {
        LineJudgement& judgement = judgements_[i];
        if (!judgement.known) {
            const std::wstring_view line = LineOf(text_, lines_[i]);
            // The first answer is the one for the whole line; a nested line
            // that is missing has its first level asked next.
            int asked = 0;
            TPathKind answers[2] = {TPathKind::Missing, TPathKind::Missing};
            std::wstring fault = lineJudge.Fault(line, [&](const std::wstring& path) {
                const TPathKind answer = pathKind(path);
                if (asked < 2) answers[asked] = answer;
                ++asked;
                return answer;
            });
            if (asked > 0 && !AnswerHolds(line, answers[0], answers[1])) {
                if (fault.empty()) continue;
                return BadLineVerdict(static_cast<int>(i + 1), fault);
            }
            judgement = {true, std::move(fault)};
        }
        if (!judgement.fault.empty()) return BadLineVerdict(static_cast<int>(i + 1), judgement.fault);
    }
    return {true, {}};
}

bool TNameListJudge::AnswerHolds(std::wstring_view line, TPathKind whole, TPathKind firstLevel) {
    const std::vector<std::wstring_view> parts = PathParts(line);
    if (std::any_of(parts.begin(), parts.end(), IsDotLevel)) return false;
    if (parts.size() <= 1) return true;
    // Deeper down only a first level that is not a folder answers for the
    // rest: missing, nothing below it exists; a file, nothing below it can be
    // made. Either holds until that name changes in the target. Something
    // found deeper lies in a folder of the target.
    return whole == TPathKind::Missing && firstLevel != TPathKind::Folder;
}

void TNameListJudge::Forget() {
    for (LineJudgement& judgement : judgements_) judgement = {};
}

size_t TNameListJudge::LineHolding(size_t position) const {
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                        [](size_t at, const TextLine& line) { return at < line.start; });
    return static_cast<size_t>(after - lines_.begin()) - 1;
}

void TNameListJudge::ReplaceLines(size_t first, size_t count, size_t regionStart, size_t oldLength,
                                  std::wstring_view region) {
    // The buffers are kept from call to call: a keystroke in a long list
    // allocates nothing here.
    newLines_.clear();
    NameLines reader(region);
    for (std::wstring_view line; reader.Next(line);)
        newLines_.push_back({regionStart + static_cast<size_t>(line.data() - region.data()), line.size()});

    // An edit changes one stretch of the text: the lines before it and after
    // it are the same as before.
    const size_t shared = std::min(newLines_.size(), count);
    const auto sameLine = [&](size_t oldIndex, size_t newIndex) {
        const TextLine& line = newLines_[newIndex];
        return LineOf(text_, lines_[oldIndex]) == region.substr(line.start - regionStart, line.length);
    };
    size_t head = 0;
    while (head < shared && sameLine(first + head, head)) ++head;
    size_t tail = 0;
    while (head + tail < shared && sameLine(first + count - 1 - tail, newLines_.size() - 1 - tail)) ++tail;

    // The changed lines are judged afresh in place; only a change in the
    // number of lines moves the judgements after them, and only once.
    const size_t oldChanged = count - head - tail;
    const size_t newChanged = newLines_.size() - head - tail;
    const auto changed = judgements_.begin() + static_cast<std::ptrdiff_t>(first + head);
    std::fill_n(changed, std::min(oldChanged, newChanged), LineJudgement{});
    const auto rest = changed + static_cast<std::ptrdiff_t>(std::min(oldChanged, newChanged));
    if (newChanged > oldChanged)
        judgements_.insert(rest, newChanged - oldChanged, LineJudgement{});
    else
        judgements_.erase(rest, rest + static_cast<std::ptrdiff_t>(oldChanged - newChanged));

    text_.replace(regionStart, oldLength, region);
    // The lines after the region keep their text and move with its length.
    for (size_t i = first + count; i < lines_.size(); ++i)
        lines_[i].start = lines_[i].start - oldLength + region.size();
    const auto place = lines_.begin() + static_cast<std::ptrdiff_t>(first);
    if (newLines_.size() > count)
        lines_.insert(place + static_cast<std::ptrdiff_t>(count), newLines_.size() - count, TextLine{});
    else
        lines_.erase(place + static_cast<std::ptrdiff_t>(newLines_.size()), place + static_cast<std::ptrdiff_t>(count));
    std::copy(newLines_.begin(), newLines_.end(), lines_.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace folder_tool
