#pragma once
#include <string>

namespace test_support {

// A fresh, uniquely named folder under %TEMP%, removed with everything in it
// when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's Windows path, without a trailing backslash.
    const std::wstring& Path() const noexcept { return path_; }

private:
    std::wstring path_;
};

// Deletes a folder and everything below it. Links inside are removed, not
// followed. Returns false if anything could not be removed.
bool RemoveFolderTree(const std::wstring& path);

}  // namespace test_support
