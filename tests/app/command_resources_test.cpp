// The menus, accelerators and tool tips built into Corvane.exe hold exactly what the command table
// says: every item in its place with its text, every popup with its number, every key, every tip.
#include <windows.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/core/command_table.h"
#include "app/core/menu_popups.h"
#include "support/menu_walk.h"

namespace corvane {
namespace {

using test::MenuEntry;
using test::WalkMenu;

// Reads the menus, accelerators and strings out of Corvane.exe and compares them with the tables
// in the code. WalkMenu flattens a menu into entries, and ExpectMenuMatchesTable compares these
// with the command table in both directions, so an item too many fails as well as one missing. The
// fixture holds just the module; the menus and the accelerator table are loaded and destroyed by
// the code that uses them.
class CommandResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        module = LoadLibraryExA("Corvane.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << "Corvane.exe not found beside the tests";
    }
    void TearDown() override {
        if (module) FreeLibrary(module);
    }
    std::vector<MenuEntry> Menu(int id) const {
        HMENU menu = LoadMenuA(module, MAKEINTRESOURCEA(id));
        // Google Test's fatal ASSERT macros work only in functions that return void, so a missing
        // menu is reported here without ending the test.
        EXPECT_NE(menu, nullptr) << "menu " << id;
        std::vector<MenuEntry> entries = WalkMenu(menu);
        if (menu) DestroyMenu(menu);
        return entries;
    }
    HMODULE module = nullptr;
};

// The run-time lists keep a grey "(Empty)" in the places they fill.
struct Placeholder { UINT id; const char* path; };
// These numbers are checked against this list and not the command table, and only in the main
// menu; in the context bar they get no exemption.
const Placeholder kPlaceholders[] = {{15001, "File > Recent files"}, {11000, "Tools"}, {12000, "Help"}};

void ExpectMenuMatchesTable(const std::vector<MenuEntry>& entries, std::span<const PopupInfo> popups, bool mainMenu,
                            const char* name) {
    // The maps point into the caller's entries, which must live until this function returns. A
    // temporary passed in the call does.
    std::map<UINT, const MenuEntry*> items;
    std::map<UINT, const MenuEntry*> popupItems;
    for (const MenuEntry& e : entries) {
        if (e.separator) continue;
        // Popups and plain items are kept apart, so a number may occur once in each map; a second
        // use within the same map makes emplace fail and is reported.
        auto& into = e.popup ? popupItems : items;
        EXPECT_TRUE(into.emplace(e.id, &e).second) << name << ": " << e.id << " stands twice";
    }

    size_t placeholders = 0;
    for (const auto& [id, e] : items) {
        const Placeholder* placeholder = nullptr;
        for (const auto& p : kPlaceholders)
            if (p.id == id) placeholder = &p;
        if (placeholder && mainMenu) {
            ++placeholders;
            EXPECT_EQ(e->path, placeholder->path) << name << ": " << id;
            EXPECT_EQ(e->text, "(Empty)") << name << ": " << id;
            EXPECT_TRUE(e->state & MFS_GRAYED) << name << ": " << id << " is grey";
            continue;
        }
        const CommandInfo* c = FindCommand(id);
        const char* place = c ? (mainMenu ? c->mainMenu : c->contextMenu) : nullptr;
        // A place is non-null only when the command was found, so past this check c can be used
        // without a test of its own.
        ASSERT_NE(place, nullptr) << name << ": item " << id << " \"" << e->text << "\" is not in the table";
        EXPECT_EQ(e->path, place) << name << ": " << id;
        EXPECT_EQ(e->text, mainMenu ? c->mainText : c->contextText) << name << ": " << id;
        EXPECT_EQ(e->state & (MFS_GRAYED | MFS_CHECKED), 0u) << name << ": " << id << " starts plain";
    }
    if (mainMenu) {
        // Each number occurs at most once in the map, so a count of three means that every
        // placeholder was found.
        EXPECT_EQ(placeholders, std::size(kPlaceholders)) << name;
    }
    // The other direction: a command whose place for this menu is null does not belong there and
    // is skipped, and the others must have turned up.
    for (const CommandInfo& c : CommandTable()) {
        if (mainMenu ? c.mainMenu : c.contextMenu) {
            EXPECT_TRUE(items.count(c.id)) << name << ": " << c.id << " missing";
        }
    }

    EXPECT_EQ(popupItems.size(), popups.size()) << name;
    for (const PopupInfo& p : popups) {
        auto it = popupItems.find(p.id);
        ASSERT_NE(it, popupItems.end()) << name << ": popup " << p.id << " " << p.path;
        const std::string path = p.path;
        // The table gives a popup's full path, the menu entry only its parent's. "A > B > C" is
        // cut at the last separator to "A > B", and a top-level popup without a separator has the
        // empty path.
        const size_t last = path.rfind(" > ");
        EXPECT_EQ(it->second->path, last == std::string::npos ? "" : path.substr(0, last)) << name << ": " << p.id;
        EXPECT_EQ(it->second->text, p.text) << name << ": " << p.id;
    }
}

TEST_F(CommandResourcesTest, MainMenuHoldsEveryItemOfTheTableInItsPlace) {
    ExpectMenuMatchesTable(Menu(10000), MainMenuPopups(), true, "menu 10000");
}

TEST_F(CommandResourcesTest, ContextMenuBarHoldsEveryItemOfTheTableInItsPlace) {
    ExpectMenuMatchesTable(Menu(20000), ContextMenuPopups(), false, "menu 20000");
}

// The main window and the output and immediate panes show the context submenus by position.
TEST_F(CommandResourcesTest, ContextSubmenusStandInTheirPositions) {
    HMENU bar = LoadMenuA(module, MAKEINTRESOURCEA(20000));
    ASSERT_NE(bar, nullptr);
    const UINT want[] = {20001, 20002, 20003, 20004, 20005, 20006};
    ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(std::size(want)));
    for (int i = 0; i < static_cast<int>(std::size(want)); ++i) {
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        // GetMenuItemID answers -1 for an item that opens a submenu, so the popup's number is
        // asked for through MIIM_ID.
        item.fMask = MIIM_ID;
        ASSERT_TRUE(GetMenuItemInfoA(bar, i, TRUE, &item));
        EXPECT_EQ(item.wID, want[i]) << "position " << i;
    }
    DestroyMenu(bar);
}

// Recent projects are appended after the separator that follows Exit, so that separator ends the menu.
TEST_F(CommandResourcesTest, FileMenuEndsWithExitAndASeparator) {
    std::vector<const MenuEntry*> file;
    // Kept in a variable because the list above stores pointers into it.
    const auto entries = Menu(10000);
    for (const MenuEntry& e : entries)
        if (e.path == "File") file.push_back(&e);
    // Guards the lines below, which read the last two entries.
    ASSERT_GE(file.size(), 2u);
    EXPECT_TRUE(file.back()->separator);
    EXPECT_EQ(file[file.size() - 2]->id, 10014u);
}

TEST_F(CommandResourcesTest, AcceleratorsAreTheTableInItsOrder) {
    HACCEL table = LoadAcceleratorsA(module, MAKEINTRESOURCEA(1));
    ASSERT_NE(table, nullptr);
    // With no buffer the call only returns the number of entries, which sizes the vector for the
    // second call.
    const int count = CopyAcceleratorTableA(table, nullptr, 0);
    std::vector<ACCEL> keys(static_cast<size_t>(count));
    CopyAcceleratorTableA(table, keys.data(), count);
    DestroyAcceleratorTable(table);

    const auto want = AcceleratorTable();
    ASSERT_EQ(keys.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        // Bit 0x80 marks the last entry of an accelerator resource and is masked off. The table
        // leaves FVIRTKEY out of its modifiers, so it is added for the comparison.
        EXPECT_EQ(keys[i].fVirt & 0x7F, want[i].modifiers | FVIRTKEY) << "entry " << i << ", command " << want[i].command;
        EXPECT_EQ(keys[i].key, want[i].key) << "entry " << i << ", command " << want[i].command;
        EXPECT_EQ(keys[i].cmd, want[i].command) << "entry " << i;
    }
}

TEST_F(CommandResourcesTest, StringTableHoldsEveryToolTip) {
    for (const StringTableEntry& s : ToolTipStrings()) {
        char text[300] = {};
        // LoadStringA returns 0 for a missing string. The check is not fatal, so one run lists
        // every tip that is absent.
        EXPECT_GT(LoadStringA(module, s.id, text, sizeof text), 0) << s.id;
        EXPECT_STREQ(text, s.text) << s.id;
    }
    // every toolbar button has a tip, no separator asks for one
    for (const ToolbarButton& b : ToolbarButtons())
        if (b.command) {
            EXPECT_NE(ToolTipString(b.command), nullptr) << b.command;
        }
}

}  // namespace
}  // namespace corvane
