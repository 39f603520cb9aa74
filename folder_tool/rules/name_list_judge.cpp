#include "folder_tool/rules/name_list_judge.h"

#include <algorithm>
#include <utility>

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

// ".", ".." and the like: the file system drops trailing dots and spaces,
// so a part made of them alone may climb out of the folder it is in.
bool IsDotPart(std::wstring_view part) {
    return part.find(L'.') != std::wstring_view::npos && part.find_first_not_of(L". ") == std::wstring_view::npos;
}

}  // namespace

TNameVerdict TNameListJudge::Judge(std::wstring_view target, std::wstring_view text,
                                   const FolderExistsFn& folderExists) {
    if (target != target_) {
        target_.assign(target);
        Forget();
    }
    TakeText(text);
    if (!folderExists(target_)) return MissingTargetVerdict();
    // As the whole verdict does, the lines are judged in order up to the
    // first bad one; the lines after it wait until they count.
    TListLineJudge lineJudge(target_);
    for (size_t i = 0; i < lines_.size(); ++i) {
        LineJudgement& judgement = judgements_[i];
        if (!judgement.known) {
            const std::wstring_view line = LineOf(text_, lines_[i]);
            bool asked = false;
            bool found = false;
            std::wstring fault = lineJudge.Fault(line, [&](const std::wstring& path) {
                asked = true;
                return found = folderExists(path);
            });
            if (asked && !AnswerHolds(line, found, folderExists)) {
                if (fault.empty()) continue;
                return BadLineVerdict(static_cast<int>(i + 1), fault);
            }
            judgement = {true, std::move(fault)};
        }
        if (!judgement.fault.empty()) return BadLineVerdict(static_cast<int>(i + 1), judgement.fault);
    }
    return {true, {}};
}

bool TNameListJudge::AnswerHolds(std::wstring_view line, bool found, const FolderExistsFn& folderExists) const {
    const std::vector<std::wstring_view> parts = PathParts(line);
    if (std::any_of(parts.begin(), parts.end(), IsDotPart)) return false;
    if (parts.size() <= 1) return true;
    // Deeper down only a first level that does not exist answers for the
    // rest: until it is made in the target, nothing below it can be.
    if (found) return false;
    std::wstring firstLevel = target_;
    firstLevel += L'\\';
    firstLevel.append(parts.front());
    return !folderExists(firstLevel);
}

void TNameListJudge::Forget() {
    for (LineJudgement& judgement : judgements_) judgement = {};
}

void TNameListJudge::TakeText(std::wstring_view text) {
    // The buffers are kept from call to call: a keystroke in a long list
    // allocates nothing here.
    newLines_.clear();
    NameLines reader(text);
    for (std::wstring_view line; reader.Next(line);)
        newLines_.push_back({static_cast<size_t>(line.data() - text.data()), line.size()});

    // An edit changes one stretch of the text: the lines before it and after
    // it are the same as before.
    const size_t shared = std::min(newLines_.size(), lines_.size());
    const auto sameLine = [&](size_t oldIndex, size_t newIndex) {
        return LineOf(text_, lines_[oldIndex]) == text.substr(newLines_[newIndex].start, newLines_[newIndex].length);
    };
    size_t head = 0;
    while (head < shared && sameLine(head, head)) ++head;
    size_t tail = 0;
    while (head + tail < shared && sameLine(lines_.size() - 1 - tail, newLines_.size() - 1 - tail)) ++tail;

    const auto changed = judgements_.erase(judgements_.begin() + head, judgements_.end() - tail);
    judgements_.insert(changed, newLines_.size() - head - tail, LineJudgement{});
    text_.assign(text);
    lines_.swap(newLines_);
}

}  // namespace folder_tool
