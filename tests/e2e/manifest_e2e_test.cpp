// What the built programs' manifests tell Windows.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_start.h"

namespace {

using test_support::ProgramManifest;

// The text of the one `<name ...>text</name>` element inside
// `<windowsSettings>`, with its namespace; empty when there is none or more.
struct Setting {
    std::string Namespace;
    std::string Text;
};

Setting WindowsSetting(const std::string& manifest, const std::string& name) {
    const std::size_t settings = manifest.find("<windowsSettings>");
    const std::size_t settingsEnd = manifest.find("</windowsSettings>");
    const std::size_t open = manifest.find("<" + name + " ", settings);
    if (settings == std::string::npos || open > settingsEnd ||
        manifest.find("<" + name + " ", open + 1) != std::string::npos)
        return {};
    const std::size_t tagEnd = manifest.find('>', open);
    const std::string tag = manifest.substr(open, tagEnd - open);
    const std::string xmlns = " xmlns=\"";
    const std::size_t ns = tag.find(xmlns);
    const std::size_t close = manifest.find("</" + name + ">", tagEnd);
    if (ns == std::string::npos || close == std::string::npos) return {};
    const std::size_t nsStart = ns + xmlns.size();
    return {tag.substr(nsStart, tag.find('"', nsStart) - nsStart), manifest.substr(tagEnd + 1, close - tagEnd - 1)};
}

// Where Windows allows long paths, it lets every call take them, also the
// calls that get a path in its ordinary form.
TEST(Manifests, SayBothProgramsAreLongPathAware) {
    for (const wchar_t* program : {test_support::kZoltExe, test_support::kSetupExe}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(program)));
        const Setting setting = WindowsSetting(ProgramManifest(program), "longPathAware");
        EXPECT_EQ(setting.Namespace, "http://schemas.microsoft.com/SMI/2016/WindowsSettings");
        EXPECT_EQ(setting.Text, "true");
    }
}

}  // namespace
