#pragma once
// A change that the shell is told of, so that Explorer shows what OK did at
// once. Planned here, sent by actions/shell_notices.h.
#include <cstddef>
#include <string>

namespace folder_tool {

enum class TShellEvent {
    FolderMade,     // Path is a new folder
    FolderChanged,  // what Path holds changed: Explorer reads it again
    ItemRenamed,    // the file Path is now NewPath
    FolderRenamed,  // the folder Path is now NewPath
};

struct TShellNotice {
    TShellEvent Event = TShellEvent::FolderChanged;
    std::wstring Path;
    std::wstring NewPath;  // for a rename only
    bool operator==(const TShellNotice&) const = default;
};

// Up to this many new folders or moved items, the shell hears of each one;
// past it, of the folders that changed: a few notices instead of thousands,
// each of which Explorer would handle on its own.
inline constexpr size_t kItemNoticeBound = 64;

}  // namespace folder_tool
