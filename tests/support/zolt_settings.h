#pragma once
// ZOLT's real settings file, which the programs started from outside read:
// replaced for the life of the object and put back afterwards.
#include <optional>
#include <string>

namespace test_support {

// A settings file with name patterns on.
inline constexpr char kPatternsOnSettings[] = "[Window]\r\nNamePatterns=1\r\n";

class ZoltSettingsFile {
public:
    // The file holds `bytes` until the object goes.
    explicit ZoltSettingsFile(const std::string& bytes);
    ~ZoltSettingsFile();
    ZoltSettingsFile(const ZoltSettingsFile&) = delete;
    ZoltSettingsFile& operator=(const ZoltSettingsFile&) = delete;

    bool Written() const { return written_; }
    // The folder that holds the file.
    static std::wstring Folder();

private:
    std::wstring path_;
    std::optional<std::string> saved_;
    bool written_ = false;
};

}  // namespace test_support
