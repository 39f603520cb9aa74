// The path that the file calls receive, by its length and its kind.
#include "classlib/text/long_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using classlib::LongPathForm;

// A drive path of exactly `length` characters.
std::wstring DrivePath(std::size_t length) {
    std::wstring path = L"C:\\";
    while (path.size() < length) path += (path.size() % 50 == 0) ? L'\\' : L'a';
    if (path.back() == L'\\') path.back() = L'b';
    return path;
}

TEST(LongPathForm, ExtendsOnlyPathsThatWindowsWouldRefuse) {
    const std::wstring share = L"\\\\server\\share\\" + std::wstring(290, L's');
    const std::wstring extended = L"\\\\?\\" + DrivePath(300);
    const std::wstring extendedShare = L"\\\\?\\UNC\\server\\share\\" + std::wstring(290, L's');
    const struct {
        const char* name;
        std::wstring path;
        std::wstring expected;
    } cases[] = {
        {"247 characters: a folder can still be made", DrivePath(247), DrivePath(247)},
        {"248 characters: the first one a folder call refuses", DrivePath(248), L"\\\\?\\" + DrivePath(248)},
        {"300 characters", DrivePath(300), L"\\\\?\\" + DrivePath(300)},
        {"32,000 characters", DrivePath(32000), L"\\\\?\\" + DrivePath(32000)},
        {"a drive root", L"C:\\", L"C:\\"},
        {"a short share", L"\\\\server\\share\\x", L"\\\\server\\share\\x"},
        {"a long share", share, extendedShare},
        {"already extended", extended, extended},
        {"an extended share", extendedShare, extendedShare},
        {"a device path", L"\\\\.\\" + DrivePath(300), L"\\\\.\\" + DrivePath(300)},
        {"relative to a drive's current folder", L"C:" + std::wstring(300, L'r'), L"C:" + std::wstring(300, L'r')},
        {"relative", std::wstring(300, L'r'), std::wstring(300, L'r')},
        {"empty", L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(LongPathForm(c.path), c.expected) << c.name;
    EXPECT_EQ(DrivePath(248).size(), 248u);
}

}  // namespace
