// The PowerShell commands of setup's package steps: paths survive as
// literals whatever they hold, and the encoded command is the script.
#include "setup_tool/package_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace setup_tool;

TEST(PackageCommands, APathBecomesOneLiteralWhateverItHolds) {
    struct Case {
        const wchar_t* text;
        const wchar_t* literal;
    };
    const Case cases[] = {
        {L"C:\\Program Files\\ZOLT", L"'C:\\Program Files\\ZOLT'"},
        {L"D:\\Tom's tools", L"'D:\\Tom''s tools'"},
        {L"D:\\Tom\u2019s", L"'D:\\Tom\u2019\u2019s'"},
        {L"E:\\$env:TEMP `n \"x\"", L"'E:\\$env:TEMP `n \"x\"'"},
        {L"C:\\ツール\\ゾルト", L"'C:\\ツール\\ゾルト'"},
        {L"", L"''"},
    };
    for (const Case& c : cases) EXPECT_EQ(PowerShellLiteral(c.text), c.literal);
}

TEST(PackageCommands, TheScriptsNameThePackageAndTheFoldersAndStopAtTheFirstError) {
    const std::wstring add = AddPackageScript(L"C:\\Tom's\\ZOLT.msix", L"C:\\Tom's");
    EXPECT_NE(add.find(L"Add-AppxPackage -Path 'C:\\Tom''s\\ZOLT.msix' -ExternalLocation 'C:\\Tom''s'"),
              std::wstring::npos);
    for (const std::wstring& script : {add, RemovePackagesScript(), ListPackagesScript()})
        EXPECT_EQ(script.rfind(L"$ErrorActionPreference = 'Stop'; ", 0), 0u) << script;
    EXPECT_NE(RemovePackagesScript().find(L"Get-AppxPackage -Name 'Ortavel.ZOLT' | Remove-AppxPackage"),
              std::wstring::npos);
}

TEST(PackageCommands, TheEncodedCommandIsBase64OfTheScriptsUtf16Units) {
    struct Case {
        const wchar_t* script;
        const wchar_t* encoded;
    };
    const Case cases[] = {
        {L"", L""}, {L"a", L"YQA="}, {L"ab", L"YQBiAA=="}, {L"abc", L"YQBiAGMA"}, {L"ゾ", L"vjA="},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodedCommand(c.script), c.encoded) << c.script;
}

}  // namespace
