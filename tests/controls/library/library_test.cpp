// The controls library loads, registers its classes and exports its character table.
#include <gtest/gtest.h>

#include "corvane_controls.h"
#include "support/test_windows.h"

namespace corvane::controls {
namespace {

TEST(ControlsLibrary, RegistersEveryClassAsGlobal) {
    ASSERT_NE(test::ControlsLibrary(), nullptr);
    test::HostWindow host;
    for (const char* name : {kClassCodeEdit, kClassHexEdit, kClassProperty, kClassFileBrowser, kClassResource,
                             kClassGrid, kClassCodeComplete, kClassToolTip}) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        // A global class is found without naming the library's instance.
        EXPECT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), name, &wc)) << name;
        EXPECT_TRUE(wc.style & CS_GLOBALCLASS) << name;
        HWND control = host.CreateControl(name, 1001, WS_CHILD);
        EXPECT_NE(control, nullptr) << name;
        DestroyWindow(control);
    }
}

TEST(ControlsLibrary, ExportsTheCharacterTable) {
    auto get = reinterpret_cast<uint8_t*(__stdcall*)()>(
        reinterpret_cast<void*>(GetProcAddress(test::ControlsLibrary(), "GetCharTabPtr")));
    ASSERT_NE(get, nullptr);
    const uint8_t* table = get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table[static_cast<unsigned char>('a')], 1);
    EXPECT_EQ(table[static_cast<unsigned char>('Z')], 1);
    EXPECT_EQ(table[static_cast<unsigned char>('_')], 1);
    EXPECT_EQ(table[static_cast<unsigned char>('9')], 1);
    EXPECT_EQ(table[static_cast<unsigned char>(' ')], 0);
    EXPECT_EQ(table[static_cast<unsigned char>('(')], 0);
    EXPECT_EQ(get(), GetCharTabPtr());  // one table for the program and add-ins alike
}

}  // namespace
}  // namespace corvane::controls
