// Translating the real menus by a language text: items by their numbers, popups included, "(Empty)"
// and separators left alone, every id and submenu kept.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "app/command_ui.h"
#include "lang/core/language.h"
#include "support/menu_walk.h"
#include "support/test_windows.h"

namespace corvane {
namespace {

using test::FindEntry;
using test::WalkMenu;

// Loads the main menu and a context menu from the resources of Corvane.exe, applies a German
// language text to both, and compares the main menu before and after. The two walks are matched by
// index, which works because translation may change captions only. The first walk has to be taken
// before TranslateMenus runs.
TEST(MenuTranslation, ItemsAndPopupsTakeTheLanguageTextsByNumber) {
    HMODULE module = LoadLibraryExA("Corvane.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    test::HostWindow host;
    SetMenu(host.hwnd(), LoadMenuA(module, MAKEINTRESOURCEA(10000)));
    HMENU context = LoadMenuA(module, MAKEINTRESOURCEA(20000));
    const auto before = WalkMenu(GetMenu(host.hwnd()));

    // The text holds \t as two characters, while the menu must show a real tab. Item 10012 stands
    // in both sections, so each menu has to take its text from its own section.
    LoadLanguageText(
        "\r\n[10000]\r\n10001=&Datei\r\n10005=&Neue Code-Datei\\tStrg+N\r\n10037=&Block (de)\r\n10044=Einzug zu "
        "Leerzeichen\r\n15001=Leer\r\n11000=Leer\r\n0=Trenner\r\n10012=\r\n[20000]\r\n10012=Tab schliessen\\tF4\r\n");
    TranslateMenus(host.hwnd(), context);
    const auto after = WalkMenu(GetMenu(host.hwnd()));

    ASSERT_EQ(after.size(), before.size()) << "no item comes or goes";
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].id, before[i].id) << i;
        EXPECT_EQ(after[i].popup, before[i].popup) << i;
        EXPECT_EQ(after[i].separator, before[i].separator) << i;
    }
    // The popups keep their submenus: the paths below them follow the new captions.
    EXPECT_EQ(FindEntry(after, 10005)->text, "&Neue Code-Datei\tStrg+N");
    EXPECT_EQ(FindEntry(after, 10005)->path, "Datei");
    EXPECT_EQ(FindEntry(after, 10044)->text, "Einzug zu Leerzeichen");
    // Only 10037 has a text here, so Block changes while Edit and Convert on the same path keep
    // their resource captions.
    EXPECT_EQ(FindEntry(after, 10044)->path, "Edit > Block (de) > Convert");
    EXPECT_EQ(FindEntry(after, 15001)->text, "(Empty)");
    EXPECT_EQ(FindEntry(after, 11000)->text, "(Empty)");
    EXPECT_EQ(FindEntry(after, 10012)->text, "&Close\tF4") << "an empty text keeps the resource's";
    EXPECT_EQ(FindEntry(after, 10007)->text, "&Open\tCtrl+O");

    const auto contextItems = WalkMenu(context);
    EXPECT_EQ(FindEntry(contextItems, 10012)->text, "Tab schliessen\tF4");
    EXPECT_EQ(FindEntry(contextItems, 10013)->text, "Close All Tabs\tCtrl+F4");

    FreeLanguage();
    // The context menu was never attached to a window, so it is destroyed by hand; the main menu
    // goes with the window it is set on.
    DestroyMenu(context);
    FreeLibrary(module);
}

}  // namespace
}  // namespace corvane
