// The owner of a GDI selection puts the object it replaced back into the DC.
#include <windows.h>
#include <gtest/gtest.h>

#include "classlib/system/unique_handle.h"

namespace {

using namespace classlib;

TEST(GdiSelection, PutsThePreviousObjectBackWhenItGoes) {
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    const HGDIOBJ before = GetCurrentObject(dc.get(), OBJ_FONT);
    const UniqueHfont font(CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
    {
        const UniqueGdiSelection selected = SelectInto(dc.get(), font.get());
        ASSERT_TRUE(selected);
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), font.get());
    }
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), before);
    // An object that cannot be selected leaves nothing to put back.
    EXPECT_FALSE(SelectInto(dc.get(), nullptr));
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), before);
}

}  // namespace
