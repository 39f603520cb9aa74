#include "folder_tool/rules/failure_texts.h"

#include "classlib/system/program_text.h"
#include "folder_tool/res/text_ids.h"

namespace folder_tool {

std::wstring PathListText(unsigned textId, const std::vector<std::wstring>& paths, int maxLineWidth,
                          const classlib::TextWidthFn& width) {
    std::wstring lines;
    const size_t listed = paths.size() < kListedFailures ? paths.size() : kListedFailures;
    for (size_t i = 0; i < listed; ++i)
        lines += (i > 0 ? L"\r\n" : L"") + classlib::ElideMiddle(paths[i], maxLineWidth, width);
    if (paths.size() > listed)
        lines += L"\r\n" + classlib::UiText(IDS_ZOLT_MORE_FAILURES, {std::to_wstring(paths.size() - listed)});
    return classlib::UiText(textId, {lines});
}

std::wstring CreationFailedText(const std::vector<std::wstring>& paths, int maxLineWidth,
                                const classlib::TextWidthFn& width) {
    return PathListText(IDS_ZOLT_CANNOT_CREATE, paths, maxLineWidth, width);
}

std::wstring MoveFailedText(const std::vector<std::wstring>& paths, int maxLineWidth,
                            const classlib::TextWidthFn& width) {
    return PathListText(IDS_ZOLT_CANNOT_MOVE, paths, maxLineWidth, width);
}

}  // namespace folder_tool
