#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "classlib/system/exception.h"
#include "classlib/system/folder_utils.h"
#include "classlib/system/mem_ini_file.h"
#include "classlib/system/text_encoding.h"
#include "classlib/system/unique_handle.h"
#include "classlib/text/encoded_lines.h"
#include "classlib/text/ini_file_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pump_messages.h"
#include "tests/support/scratch_folder.h"

namespace {

using classlib::TextEncoding;
using classlib::TMemIniFile;
using namespace std::string_literals;

constexpr int kDesignTop = 186;
constexpr int kDesignLeft = 376;

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    ASSERT_TRUE(test_support::WriteFileBytes(path, bytes));
}

std::string ReadBytes(const std::wstring& path) { return test_support::ReadFileBytes(path).value_or("<cannot open>"); }

using test_support::HoldExclusively;

// Fixtures in the other encodings, made here rather than by the code under test.
std::string Utf16(const std::wstring& text, bool bigEndian) {
    return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + test_support::Utf16Bytes(text, bigEndian);
}

std::string Utf16Le(const std::wstring& text) { return Utf16(text, false); }

std::string Ansi(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    std::string bytes(static_cast<std::size_t>(length) * 2, '\0');
    bytes.resize(static_cast<std::size_t>(::WideCharToMultiByte(CP_ACP, 0, text.data(), length, bytes.data(),
                                                                static_cast<int>(bytes.size()), nullptr, nullptr)));
    return bytes;
}

std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 16);
    }
    return bytes;
}

std::string ManyLines() {
    std::string text;
    for (int section = 0; text.size() < 1024 * 1024; ++section) {
        text += "[Section" + std::to_string(section) + "]\r\n";
        for (int key = 0; key < 100; ++key)
            text += "Key" + std::to_string(key) + "=value " + std::to_string(section * 100 + key) + "\n";
    }
    return text + "[Window]\r\nTop=7\r\nLeft=8\r\nMostTop=1";
}

struct HostileCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;   // expected of the rewritten file
    int top, left, mostTop;  // read with the defaults 186, 376, 0
};

std::vector<HostileCase> HostileCorpus() {
    return {
        {"empty", "", TextEncoding::Ansi, kDesignTop, kDesignLeft, 0},
        {"only a UTF-8 mark", "\xEF\xBB\xBF", TextEncoding::Utf8, kDesignTop, kDesignLeft, 0},
        {"only a UTF-16 mark", "\xFF\xFE", TextEncoding::Utf16Le, kDesignTop, kDesignLeft, 0},
        {"binary garbage", Garbage(64 * 1024), TextEncoding::Ansi, kDesignTop, kDesignLeft, 0},
        {"garbage with NULs inside the Window section",
         "[Window]\r\nTop=1\0\0002\r\n\0\0\0\r\nLeft=\0 5\r\nMostTop=1\r\n\0[Other]\0\r\n"s, TextEncoding::Ansi,
         kDesignTop, 5, 1},
        {"a very long line", "[Window]\r\nTop=" + std::string(2 * 1024 * 1024, '9') + "\r\n[Other]\r\nk=v\r\n",
         TextEncoding::Ansi, kDesignTop, kDesignLeft, 0},
        {"1 MB of text", ManyLines(), TextEncoding::Ansi, 7, 8, 1},
        {"no line break at the end", "[Window]\r\nTop=10\r\nLeft=20", TextEncoding::Ansi, 10, 20, 0},
        {"odd-length UTF-16", Utf16Le(L"[Window]\r\nTop=11\r\n[Other]\r\nk=v\r\n") + "\x41", TextEncoding::Utf16Le, 11,
         kDesignLeft, 0},
        {"UTF-16 big-endian", Utf16(L"[Window]\nLeft=12\n[日本語]\nキー=値\n", true), TextEncoding::Utf16Be, kDesignTop,
         12, 0},
        {"UTF-8 with Japanese", "\xEF\xBB\xBF[設定]\r\n名前=値\r\n[Window]\r\nMostTop=1\r\n", TextEncoding::Utf8,
         kDesignTop, kDesignLeft, 1},
        {"ANSI with Japanese", Ansi(L"[設定]\r\n名前=値\r\n[Window]\r\nTop=13\r\n"), TextEncoding::Ansi, 13,
         kDesignLeft, 0},
        {"mixed line endings", "[A]\ra=1\n[Window]\r\nTop=14\n\rLeft=15\r\r\nMostTop=0\n", TextEncoding::Ansi, 14, 15,
         0},
        {"values out of range and malformed", "[Window]\nTop=2147483648\nLeft=-0x10\nMostTop=$\n", TextEncoding::Ansi,
         kDesignTop, -16, 0},
        {"prefixes without digits", "[Window]\nTop=0x\nLeft=$\nMostTop=x\n", TextEncoding::Ansi, kDesignTop,
         kDesignLeft, 0},
        {"spaces inside and around values", "[Window]\nTop=1 2\nLeft=  -3  \nMostTop= $10\n", TextEncoding::Ansi,
         kDesignTop, -3, 16},
        {"Window section repeated", "[Window]\nTop=1\n[Other]\nx=y\n[window]\nLeft=2\nTOP=3\n", TextEncoding::Ansi, 3,
         2, 0},
        {"keys repeated", "[Window]\nTop=1\nTop=2\nleft=4\nLEFT=5\nMostTop=1\nmosttop=0\n", TextEncoding::Ansi, 2, 5,
         0},
        {"other programs' sections with comments",
         "; settings of several programs\r\n[Editor]\r\n; font\r\nFont=MS Gothic\r\nSize=12\r\n\r\n[Window]\r\n"
         "; ours\r\nTop=100\r\n[Viewer]\r\nZoom=150\r\n",
         TextEncoding::Ansi, 100, kDesignLeft, 0},
    };
}

TextEncoding EncodingOf(const std::string& bytes) { return classlib::DetectEncoding(bytes); }

classlib::IniDocument DocumentOf(const std::string& bytes) {
    return classlib::IniFileText(bytes, classlib::SystemAnsiCodePage(), classlib::FoldIniName).Document();
}

// The names in a folder, to show that a write leaves nothing of its own behind.
std::vector<std::wstring> FilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

std::vector<std::wstring> SortedFilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names = FilesIn(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Under Wine, the Linux path of a Windows path; empty elsewhere.
std::string LinuxPathOf(const std::wstring& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* unixPath = toUnix ? toUnix(path.c_str()) : nullptr;
    if (!unixPath) return {};
    std::string result(unixPath);
    ::HeapFree(::GetProcessHeap(), 0, unixPath);
    return result;
}

// Runs a Linux program from Wine, which starts it without a handle to wait
// on: the caller waits for what it does. False where that cannot be done.
bool StartLinuxProgram(const std::string& commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::string line = commandLine;
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    if (process.hProcess) ::CloseHandle(process.hProcess);
    if (process.hThread) ::CloseHandle(process.hThread);
    return true;
}

// A symbolic link made as Linux makes it (Wine's CreateSymbolicLinkW makes
// nothing), for as long as the object lives; empty where that cannot be
// done. Wine shows it as the file it names, and its DeleteFileW removes that
// file, so Linux removes the link too.
class LinuxSymbolicLink {
public:
    LinuxSymbolicLink(const std::wstring& target, std::wstring link) : link_(std::move(link)) {
        const std::string from = LinuxPathOf(target);
        const std::string to = LinuxPathOf(link_);
        made_ = !from.empty() && !to.empty() && StartLinuxProgram("/bin/ln -s \"" + from + "\" \"" + to + "\"") &&
                test_support::PumpMessagesUntil([this] { return Exists(); });
    }
    ~LinuxSymbolicLink() {
        if (!made_) return;
        StartLinuxProgram("/bin/rm \"" + LinuxPathOf(link_) + "\"");
        test_support::PumpMessagesUntil([this] { return !Exists(); });
    }
    LinuxSymbolicLink(const LinuxSymbolicLink&) = delete;
    LinuxSymbolicLink& operator=(const LinuxSymbolicLink&) = delete;

    explicit operator bool() const { return made_; }

private:
    bool Exists() const { return ::GetFileAttributesW(link_.c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::wstring link_;
    bool made_ = false;
};

// A folder that takes no new file while its files stay writable (Linux's
// immutable flag), for as long as the object lives. Empty where that cannot
// be done.
class FolderTakingNoNewFile {
public:
    explicit FolderTakingNoNewFile(std::wstring folder) : folder_(std::move(folder)) {
        const std::string linuxPath = LinuxPathOf(folder_);
        immutable_ = !linuxPath.empty() && StartLinuxProgram("/usr/bin/chattr +i \"" + linuxPath + "\"") &&
                     test_support::PumpMessagesUntil([this] { return !TakesNewFile(); });
    }
    ~FolderTakingNoNewFile() {
        if (!immutable_) return;
        StartLinuxProgram("/usr/bin/chattr -i \"" + LinuxPathOf(folder_) + "\"");
        test_support::PumpMessagesUntil([this] { return TakesNewFile(); });
    }
    FolderTakingNoNewFile(const FolderTakingNoNewFile&) = delete;
    FolderTakingNoNewFile& operator=(const FolderTakingNoNewFile&) = delete;

    explicit operator bool() const { return immutable_; }

private:
    bool TakesNewFile() const {
        const std::wstring probe = folder_ + L"\\probe";
        classlib::UniqueFile file(
            ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        file.reset();
        ::DeleteFileW(probe.c_str());
        return true;
    }

    std::wstring folder_;
    bool immutable_ = false;
};

void SetLastWriteAgo(const std::wstring& path, ULONGLONG seconds) {
    const classlib::UniqueFile file(::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    ASSERT_TRUE(file);
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const ULONGLONG then =
        ((static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime) - seconds * 10'000'000;
    const FILETIME written{static_cast<DWORD>(then), static_cast<DWORD>(then >> 32)};
    ASSERT_TRUE(::SetFileTime(file.get(), nullptr, nullptr, &written));
}

// For every kind of hostile file: reading gives the values or the defaults,
// and after the three keys are written back the file holds them, keeps every
// other section and key in order, and keeps its encoding.
TEST(FoldIniName, FoldsNonAsciiNamesForEveryLocale) {
    const auto rewritten = classlib::IniDocument::Parse(L"[Fenêtre]\nÉté=1\n[FENÊTRE]\néTÉ=2\n", classlib::FoldIniName);
    EXPECT_EQ(rewritten.Serialize(), L"[Fenêtre]\r\nÉté=2\r\n\r\n");
}

TEST(TMemIniFile, SurvivesHostileFiles) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    for (const HostileCase& c : HostileCorpus()) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        {
            TMemIniFile ini(path);
            EXPECT_EQ(ini.ReadInteger(L"Window", L"Top", kDesignTop), c.top);
            EXPECT_EQ(ini.ReadInteger(L"Window", L"Left", kDesignLeft), c.left);
            EXPECT_EQ(ini.ReadInteger(L"Window", L"MostTop", 0), c.mostTop);
            ini.WriteInteger(L"Window", L"Top", -40);
            ini.WriteInteger(L"Window", L"Left", 1500);
            ini.WriteInteger(L"Window", L"MostTop", 1);
            ini.UpdateFile();
        }
        const std::string written = ReadBytes(path);
        EXPECT_EQ(EncodingOf(written), c.encoding);
        EXPECT_EQ(written.find("\r\n\r\n\r\n"), std::string::npos);

        TMemIniFile reloaded(path);
        EXPECT_EQ(reloaded.ReadInteger(L"Window", L"Top", 0), -40);
        EXPECT_EQ(reloaded.ReadInteger(L"Window", L"Left", 0), 1500);
        EXPECT_EQ(reloaded.ReadInteger(L"Window", L"MostTop", 0), 1);

        // Everything else that was read is still there, in order.
        classlib::IniDocument expected = DocumentOf(c.bytes);
        expected.Set(L"Window", L"Top", L"-40");
        expected.Set(L"Window", L"Left", L"1500");
        expected.Set(L"Window", L"MostTop", L"1");
        EXPECT_TRUE(DocumentOf(written).Serialize() == expected.Serialize());
    }
}

TEST(TMemIniFile, RewritesOtherProgramsSectionsExactly) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    WriteBytes(path,
               "; header\nstray=1\n[Editor]\n  Font = MS Gothic \n;c\n\n[window]\nleft=5\nextra=x\n[Viewer]\rZoom=150");
    TMemIniFile ini(path);
    ini.WriteInteger(L"Window", L"Top", 1);
    ini.WriteInteger(L"Window", L"Left", 2);
    ini.WriteInteger(L"Window", L"MostTop", 0);
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path),
              "[Editor]\r\n  Font = MS Gothic \r\n\r\n"
              "[window]\r\nleft=2\r\nextra=x\r\nTop=1\r\nMostTop=0\r\n\r\n"
              "[Viewer]\r\nZoom=150\r\n\r\n");
}

TEST(DetectEncoding, MarkFirstThenUtf8WhenValidAndNotAscii) {
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF[A]", TextEncoding::Utf8},
        {"UTF-16 mark", "\xFF\xFE[\0"s, TextEncoding::Utf16Le},
        {"UTF-16 big-endian mark", "\xFE\xFF\0["s, TextEncoding::Utf16Be},
        {"empty", "", TextEncoding::Ansi},
        {"plain ASCII", "[Window]\r\nTop=1\r\n", TextEncoding::Ansi},
        {"Japanese in UTF-8", "[設定]\r\n名前=値\r\n", TextEncoding::Utf8NoMark},
        {"Japanese in code page 932", "[\x90\xDD\x92\xE8]\r\n", TextEncoding::Ansi},
        {"UTF-8 cut off inside a character", "[A]\r\nk=\xE6\x97", TextEncoding::Ansi},
        {"overlong UTF-8", "k=\xC0\xAF", TextEncoding::Ansi},
        {"UTF-8 of a surrogate", "k=\xED\xA0\x80", TextEncoding::Ansi},
        {"UTF-16 without a mark", "[\0W\0]\0\r\0\n\0\x2D\x8A"s, TextEncoding::Utf16LeNoMark},
        {"UTF-16 big-endian without a mark, empty lines first", "\0\r\0\n\0[\0W\0]"s, TextEncoding::Utf16BeNoMark},
        {"UTF-16 big-endian without a mark, a Japanese section first", "\0[\x8A\x2D\x5B\x9A\0]\0\r\0\n"s,
         TextEncoding::Utf16BeNoMark},
        {"UTF-16 without a mark, its one line without a line end", "[\0\x2D\x8A]\0"s, TextEncoding::Utf16LeNoMark},
        {"NULs in a file of bytes", "[Window]\r\nTop=1\0\r\n\0\r\n"s, TextEncoding::Ansi},
        {"UTF-16 shape broken by a byte line break", "[\0W\0]\0\r\n"s, TextEncoding::Ansi},
    };
    for (const Case& c : cases) EXPECT_EQ(classlib::DetectEncoding(c.bytes), c.encoding) << c.name;
}

// Only the three keys are written anew: every other line that the rewrite
// keeps comes back byte for byte, whatever the encoding.
TEST(TMemIniFile, KeptLinesKeepTheirBytes) {
    const std::string window = "[Window]\r\nTop=-40\r\nLeft=1500\r\nMostTop=1\r\n\r\n";
    const std::wstring windowText = L"[Window]\r\nTop=-40\r\nLeft=1500\r\nMostTop=1\r\n\r\n";
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"Notepad's UTF-8 without a mark", "[設定]\r\n名前=値\r\n[Window]\r\nTop=5\r\n",
         "[設定]\r\n名前=値\r\n\r\n" + window},
        {"code page 932", "[\x90\xDD\x92\xE8]\r\n\x96\xBC\x91O=\x92l\r\n",
         "[\x90\xDD\x92\xE8]\r\n\x96\xBC\x91O=\x92l\r\n\r\n" + window},
        {"code page 932 bytes that text cannot carry", "[Other]\r\nlead=\x81\r\nunassigned=\x85@\r\n",
         "[Other]\r\nlead=\x81\r\nunassigned=\x85@\r\n\r\n" + window},
        {"UTF-8 mark and a byte that is no UTF-8", "\xEF\xBB\xBF[Other]\r\nk=\xFF\r\n",
         "\xEF\xBB\xBF[Other]\r\nk=\xFF\r\n\r\n" + window},
        {"UTF-16 with an unpaired surrogate", Utf16Le(L"[Other]\r\nk=\xD800\r\n"),
         Utf16Le(L"[Other]\r\nk=\xD800\r\n\r\n" + windowText)},
        {"blanks around kept lines",
         "[Other]\r\n  key \t=\t value  \r\n\t[ Window ]  \r\n Top = 5 \r\n  free text \t\r\n",
         "[Other]\r\n  key \t=\t value  \r\n\r\n\t[ Window ]  \r\nTop=-40\r\n  free text \t\r\n"
         "Left=1500\r\nMostTop=1\r\n\r\n"},
        {"repeated key: the last line in the first place", "[Other]\nk = 1\nx=2\nK=3 \n",
         "[Other]\r\nK=3 \r\nx=2\r\n\r\n" + window},
    };
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.before);
        TMemIniFile ini(path);
        ini.WriteInteger(L"Window", L"Top", -40);
        ini.WriteInteger(L"Window", L"Left", 1500);
        ini.WriteInteger(L"Window", L"MostTop", 1);
        ini.UpdateFile();
        EXPECT_EQ(ReadBytes(path), c.after);
    }
}

TEST(TMemIniFile, MissingFileIsEmptyAndFirstWriteGivesFiveLines) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString(L"Window", L"Top", L"none"), L"none");
    EXPECT_EQ(ini.ReadInteger(L"Window", L"Top", kDesignTop), kDesignTop);
    ini.WriteInteger(L"Window", L"Top", kDesignTop);
    ini.WriteInteger(L"Window", L"Left", kDesignLeft);
    ini.WriteInteger(L"Window", L"MostTop", 0);
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[Window]\r\nTop=186\r\nLeft=376\r\nMostTop=0\r\n\r\n");
}

TEST(TMemIniFile, ShorterContentTruncatesTheFile) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    WriteBytes(path, "[Window]\r\nTop=1\r\n; a long comment that the rewrite drops\r\n");
    TMemIniFile ini(path);
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[Window]\r\nTop=1\r\n\r\n");
}

TEST(TMemIniFile, FileInMissingFolderReadsEmptyAndFailsToWrite) {
    test_support::ScratchFolder scratch;
    TMemIniFile ini(scratch.Path() + L"\\missing\\ZOLT.ini");
    ini.WriteInteger(L"Window", L"Top", 1);
    EXPECT_THROW(ini.UpdateFile(), classlib::Exception);
}

TEST(TMemIniFile, LockedFileCannotBeReadAndTheErrorNamesIt) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    WriteBytes(path, "[Window]\r\nTop=1\r\n");
    const classlib::UniqueFile lock = HoldExclusively(path);
    ASSERT_TRUE(lock);
    try {
        TMemIniFile ini(path);
        ADD_FAILURE() << "a locked file was read";
    } catch (const classlib::Exception& e) {
        EXPECT_NE(e.Message().find(path), std::wstring::npos);
        EXPECT_NE(e.Message().find(L"読み込めません"), std::wstring::npos);
        EXPECT_NE(e.Message().back(), L'.');
    }
}

TEST(TMemIniFile, LockedFileFailsToWriteAndKeepsItsBytes) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    const std::string original = "[Window]\r\nTop=1\r\nLeft=2\r\n[Other]\r\nk=v\r\n";
    WriteBytes(path, original);
    TMemIniFile ini(path);
    ini.WriteInteger(L"Window", L"Top", 999);
    {
        const classlib::UniqueFile lock = HoldExclusively(path);
        ASSERT_TRUE(lock);
        try {
            ini.UpdateFile();
            ADD_FAILURE() << "a locked file was written";
        } catch (const classlib::Exception& e) {
            EXPECT_NE(e.Message().find(path), std::wstring::npos);
            EXPECT_NE(e.Message().find(L"書き込めません"), std::wstring::npos);
        }
    }
    EXPECT_EQ(ReadBytes(path), original);
}

// Another ZOLT closing at the same moment, or a scanner, holds the file for
// a moment only: the write waits for it instead of losing the settings.
TEST(TMemIniFile, FileHeldForAMomentIsWrittenOnceReleased) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    WriteBytes(path, "[Window]\r\nTop=1\r\nLeft=2\r\n[Other]\r\nk=v\r\n");
    TMemIniFile ini(path);
    ini.WriteInteger(L"Window", L"Top", 999);
    classlib::UniqueFile lock = HoldExclusively(path);
    ASSERT_TRUE(lock);
    std::thread release([&lock] {
        ::Sleep(200);  // the other program's moment
        lock.reset();
    });
    EXPECT_NO_THROW(ini.UpdateFile());
    release.join();
    EXPECT_EQ(ReadBytes(path), "[Window]\r\nTop=999\r\nLeft=2\r\n\r\n[Other]\r\nk=v\r\n\r\n");
    EXPECT_EQ(FilesIn(scratch.Path()), std::vector<std::wstring>{L"ZOLT.ini"});
}

TEST(TMemIniFile, ReadOnlyFileFailsToWriteAndKeepsItsBytes) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    const std::string original = "[Window]\r\nTop=1\r\n";
    WriteBytes(path, original);
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    TMemIniFile ini(path);
    ini.WriteInteger(L"Window", L"Top", 999);
    EXPECT_THROW(ini.UpdateFile(), classlib::Exception);
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(FilesIn(scratch.Path()), std::vector<std::wstring>{L"ZOLT.ini"});
}

TEST(TMemIniFile, FolderInPlaceOfTheFileThrows) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    ASSERT_TRUE(::CreateDirectoryW(path.c_str(), nullptr));
    EXPECT_THROW(TMemIniFile{path}, classlib::Exception);
}

// At close the file is read again before it is saved: a file that another
// program holds for a moment is waited for there too, or the new position
// would be lost.
TEST(TMemIniFile, FileHeldForAMomentIsReadOnceReleased) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    WriteBytes(path, "[Window]\r\nTop=7\r\n");
    classlib::UniqueFile lock = HoldExclusively(path);
    ASSERT_TRUE(lock);
    std::thread release([&lock] {
        ::Sleep(200);  // the other program's moment
        lock.reset();
    });
    std::optional<TMemIniFile> ini;
    EXPECT_NO_THROW(ini.emplace(path));
    release.join();
    EXPECT_EQ(ini ? ini->ReadInteger(L"Window", L"Top", 0) : 0, 7);
}

// The save replaces the content, not the file: a hidden file stays hidden.
// (Security and other streams are kept by ReplaceFileW on Windows; Wine
// keeps neither, so they are not shown here.)
TEST(TMemIniFile, SaveKeepsAHiddenFileHidden) {
    test_support::ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"\\ZOLT.ini";
    WriteBytes(path, "[Window]\r\nTop=1\r\n");
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    TMemIniFile ini(path);
    ini.WriteInteger(L"Window", L"Top", 2);
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[Window]\r\nTop=2\r\n\r\n");
    EXPECT_TRUE(::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(FilesIn(scratch.Path()), std::vector<std::wstring>{L"ZOLT.ini"});
}

TEST(TMemIniFile, SaveWritesThroughASymbolicLinkToTheFileItNames) {
    test_support::ScratchFolder scratch;
    const std::wstring elsewhere = scratch.Path() + L"\\elsewhere";
    ASSERT_TRUE(::CreateDirectoryW(elsewhere.c_str(), nullptr));
    const std::wstring named = elsewhere + L"\\settings.ini";
    const std::wstring link = scratch.Path() + L"\\ZOLT.ini";
    WriteBytes(named, "[Other]\r\nk=v\r\n");
    const LinuxSymbolicLink linked(named, link);
    if (!linked) GTEST_SKIP() << "no Linux symbolic link can be made here";

    TMemIniFile ini(link);
    ini.WriteInteger(L"Window", L"Top", 5);
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(named), "[Other]\r\nk=v\r\n\r\n[Window]\r\nTop=5\r\n\r\n");
    // Still a link: what the named file holds is what is read through it.
    WriteBytes(named, "[Window]\r\nTop=6\r\n");
    EXPECT_EQ(TMemIniFile(link).ReadInteger(L"Window", L"Top", 0), 6);
    EXPECT_EQ(SortedFilesIn(scratch.Path()), (std::vector<std::wstring>{L"ZOLT.ini", L"elsewhere"}));
    EXPECT_EQ(FilesIn(elsewhere), std::vector<std::wstring>{L"settings.ini"});
}

// A folder that takes no new file (its permissions allow only changes):
// the file's own content is replaced, as the original design does.
TEST(TMemIniFile, SaveWritesInPlaceWhenTheFolderTakesNoNewFile) {
    test_support::ScratchFolder scratch;
    const std::wstring folder = scratch.Path() + L"\\closed";
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring path = folder + L"\\ZOLT.ini";
    WriteBytes(path, "[Window]\r\nTop=1\r\n; a comment the rewrite drops\r\n[Other]\r\nk=v\r\n");
    const FolderTakingNoNewFile closed(folder);
    if (!closed) GTEST_SKIP() << "no folder can be closed to new files here";

    TMemIniFile ini(path);
    ini.WriteInteger(L"Window", L"Top", 999);
    EXPECT_NO_THROW(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(path), "[Window]\r\nTop=999\r\n\r\n[Other]\r\nk=v\r\n\r\n");
    EXPECT_EQ(FilesIn(folder), std::vector<std::wstring>{L"ZOLT.ini"});
}

// The temporary file has a name of its own save's: whatever has the name
// that an earlier version used stays, and only leftovers of earlier saves,
// old enough that no save can still be using them, are removed.
TEST(TMemIniFile, SaveTouchesNoOtherFileButOldLeftoversOfEarlierSaves) {
    test_support::ScratchFolder scratch;
    const std::wstring folder = scratch.Path();
    const std::wstring path = folder + L"\\ZOLT.ini";
    WriteBytes(path, "[Window]\r\nTop=1\r\n");
    const std::wstring earlierName = L"ZOLT.ini." + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
    ASSERT_TRUE(::CreateDirectoryW((folder + L"\\" + earlierName).c_str(), nullptr));
    WriteBytes(folder + L"\\ZOLT.ini.bak", "mine");
    ASSERT_TRUE(::SetFileAttributesW((folder + L"\\ZOLT.ini.bak").c_str(), FILE_ATTRIBUTE_READONLY));
    const std::wstring killed = L"ZOLT.ini.zolt-save-4242-0.tmp";   // a save killed hours ago
    const std::wstring running = L"ZOLT.ini.zolt-save-4343-0.tmp";  // a save of this moment
    const std::wstring folderLeftover = L"ZOLT.ini.zolt-save-4444-0.tmp";
    WriteBytes(folder + L"\\" + killed, "[Window]\r\nTop=");
    SetLastWriteAgo(folder + L"\\" + killed, 3 * 60 * 60);
    WriteBytes(folder + L"\\" + running, "[Window]\r\nTop=");
    ASSERT_TRUE(::CreateDirectoryW((folder + L"\\" + folderLeftover).c_str(), nullptr));
    SetLastWriteAgo(folder + L"\\" + folderLeftover, 3 * 60 * 60);

    TMemIniFile ini(path);
    ini.WriteInteger(L"Window", L"Top", 2);
    EXPECT_NO_THROW(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(path), "[Window]\r\nTop=2\r\n\r\n");
    std::vector<std::wstring> kept{earlierName, L"ZOLT.ini", L"ZOLT.ini.bak", running, folderLeftover};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(SortedFilesIn(folder), kept);
    ::SetFileAttributesW((folder + L"\\ZOLT.ini.bak").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Past 260 characters the file calls get the extended form; the messages
// keep the ordinary path. (Wine has no such limit.)
TEST(TMemIniFile, ReadsAndWritesAFileAtALongPath) {
    test_support::ScratchFolder scratch;
    std::wstring folder = scratch.Path();
    while (folder.size() < 280) folder += L"\\" + std::wstring(30, L'f');
    ASSERT_TRUE(classlib::ForceDirectories(folder));
    const std::wstring path = folder + L"\\ZOLT.ini";
    {
        TMemIniFile ini(path);
        ini.WriteInteger(L"Window", L"Top", 3);
        ini.UpdateFile();
    }
    EXPECT_EQ(TMemIniFile(path).ReadInteger(L"Window", L"Top", 0), 3);
    EXPECT_EQ(FilesIn(folder), std::vector<std::wstring>{L"ZOLT.ini"});
    const classlib::UniqueFile lock = HoldExclusively(L"\\\\?\\" + path);
    ASSERT_TRUE(lock);
    try {
        TMemIniFile held(path);
        ADD_FAILURE() << "a locked file was read";
    } catch (const classlib::Exception& e) {
        EXPECT_NE(e.Message().find(L"「" + path + L"」"), std::wstring::npos);
    }
}

}  // namespace
