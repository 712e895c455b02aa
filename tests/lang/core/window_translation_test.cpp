// Which texts dialogs, menus and tool tips take from a language, and what they keep.
#include "lang/core/window_translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corvane {
namespace {

// Checks which text a dialog, control, tool tip or menu item gets, without opening a real window.
// Dialogs and their controls are looked up by number in their own section, tool tips in [Strings],
// and menu items pass a decision that TranslateMenu applies while it walks the submenus. An empty
// result means that the existing text stays. The lookups share this one constant language text,
// and a fake menu store records the writes of the walk.
const TextTable kLanguage(
    "; test language\r\n"
    "[1200]\r\n"
    "1200=Sprache\r\n"
    "1004=Sprache:\r\n"
    "1002=\r\n"
    "1=OK\r\n"
    "[2000]\r\n"
    "2000=Optionen\r\n"
    "1003=belongs to 2000\r\n"
    "[MyAddin]\r\n"
    "MyAddin=Mein Add-in\r\n"
    "1001=Knopf\r\n"
    "[10000]\r\n"
    "10002=&Neues Projekt...\\tStrg+Umschalt+N\r\n"
    "10151=&Werkzeuge\r\n"
    "11000=(Leer)\r\n"
    "10200=&Unten\r\n"
    "[Strings]\r\n"
    "10142=Kompilieren\r\n"
    "10143=\r\n");

TEST(DialogTranslation, CaptionAndControlsFromTheDialogsSection) {
    // A dialog's section is its number in decimal, and the caption's key repeats the section name:
    // 1200 leads to [1200] and there to 1200=Sprache.
    const std::string section = DialogSection(1200);
    EXPECT_EQ(section, "1200");
    EXPECT_EQ(CaptionText(kLanguage, section), "Sprache");
    struct Case { int id; const char* want; };
    const Case cases[] = {
        {1004, "Sprache:"},
        {1002, ""},  // empty: the resource text stays
        {1, "OK"},
        {1003, ""},  // only in the next dialog's section
        {2, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlText(kLanguage, section, c.id), c.want) << c.id;

    EXPECT_EQ(CaptionText(kLanguage, DialogSection(5000)), "");
    EXPECT_EQ(CaptionText(TextTable(), section), "");
    EXPECT_EQ(ControlText(TextTable(), section, 1004), "");
}

TEST(DialogTranslation, AddinWindowsUseTheirSectionNameForTheCaption) {
    EXPECT_EQ(CaptionText(kLanguage, "MyAddin"), "Mein Add-in");
    EXPECT_EQ(ControlText(kLanguage, "MyAddin", 1001), "Knopf");
}

TEST(ToolTips, ComeFromTheStringsSectionOrTheStringTable) {
    EXPECT_EQ(ToolTipText(kLanguage, 10142), "Kompilieren");
    EXPECT_EQ(ToolTipText(kLanguage, 10143), "");  // empty: the string table's "Run"
    EXPECT_EQ(ToolTipText(kLanguage, 10144), "");
    EXPECT_EQ(ToolTipText(TextTable(), 10142), "");
}

TEST(MenuTranslation, DecidesEachItem) {
    struct Case { uint32_t id; const char* text; bool translate; const char* want; };
    // False means the item is left alone; true with an empty text means it was looked up and not
    // found. The placeholder is compared with case, so "(Empty)" is left alone while "(empty)"
    // becomes "(Leer)".
    const Case cases[] = {
        {10002, "&New Project...\tCtrl+Shift+N", true, "&Neues Projekt...\tStrg+Umschalt+N"},
        {10003, "&Open Project...", true, ""},  // not in the language: kept, submenu still visited
        {0, "", false, ""},                     // separator
        {11000, "(Empty)", false, ""},          // placeholder keeps its text although the language has one
        {11000, "(empty)", true, "(Leer)"},
    };
    for (const auto& c : cases) {
        const MenuItemTranslation t = TranslateMenuItem(kLanguage, kMainMenuSection, c.id, c.text);
        EXPECT_EQ(t.translate, c.translate) << c.id << " " << c.text;
        EXPECT_EQ(t.text, c.want) << c.id << " " << c.text;
    }
}

// Menus in memory: handle n is menus[n].
class FakeMenus : public MenuAccess {
public:
    std::map<uintptr_t, std::vector<MenuItemData>> menus;
    std::vector<std::string> writes;

    bool ReadItem(uintptr_t menu, int position, MenuItemData& item) override {
        // Indexing creates an entry for an unknown handle, so such a menu reads as empty. False
        // for a position past the end is how the walk learns that a menu is finished, as the fake
        // offers no count.
        auto& items = menus[menu];
        if (position < 0 || static_cast<size_t>(position) >= items.size()) return false;
        item = items[position];
        return true;
    }
    void WriteItemText(uintptr_t menu, int position, const MenuItemData& item, const std::string& text) override {
        // Changes only the text, so the number and the submenu handle survive. The position is not
        // checked here and must be one that ReadItem accepted.
        menus[menu][position].text = text;
        writes.push_back(std::to_string(item.id));
    }
};

TEST(MenuTranslation, WalksSubmenusWithTheSameSection) {
    FakeMenus fake;
    // The third field is the handle of the submenu, 0 for none: "&File" opens menu 2, and "&Tools"
    // opens menu 3, which leads on to menu 4.
    fake.menus[1] = {{10001, "&File", 2}, {10150, "&Tools", 3}};  // neither popup caption is translated
    fake.menus[2] = {{10002, "&New Project...\tCtrl+Shift+N", 0}, {0, "", 0}, {10003, "&Open", 0}};
    fake.menus[3] = {{10151, "&Tools", 4}, {11000, "(Empty)", 0}};
    fake.menus[4] = {{10200, "&Down", 0}};
    TranslateMenu(fake, kLanguage, 1, kMainMenuSection);

    EXPECT_EQ(fake.menus[1][0].text, "&File");
    EXPECT_EQ(fake.menus[2][0].text, "&Neues Projekt...\tStrg+Umschalt+N");
    EXPECT_EQ(fake.menus[2][2].text, "&Open");
    EXPECT_EQ(fake.menus[3][0].text, "&Werkzeuge");
    EXPECT_EQ(fake.menus[3][0].submenu, 4u);
    EXPECT_EQ(fake.menus[3][1].text, "(Empty)");
    EXPECT_EQ(fake.menus[4][0].text, "&Unten");
    // The order matters too: 10151 is written before 10200, which lies in its submenu. Items that
    // keep their text cause no write at all.
    EXPECT_EQ(fake.writes, (std::vector<std::string>{"10002", "10151", "10200"}));

    // The context menus use their own section: nothing of section 10000 reaches them.
    FakeMenus context;
    context.menus[1] = {{10002, "&New Project", 0}};
    TranslateMenu(context, kLanguage, 1, kContextMenuSection);
    EXPECT_TRUE(context.writes.empty());
}

TEST(MenuTranslation, NoLanguageAndSelfContainingMenusAreHarmless) {
    FakeMenus fake;
    fake.menus[1] = {{10002, "&New", 0}};
    TranslateMenu(fake, TextTable(), 1, kMainMenuSection);
    EXPECT_TRUE(fake.writes.empty());

    FakeMenus loop;
    // The menu is its own submenu, so only the depth limit ends the walk. The item is written once
    // per level from 0 to kMaxMenuDepth, hence the limit plus one.
    loop.menus[1] = {{10151, "&Tools", 1}};
    TranslateMenu(loop, kLanguage, 1, kMainMenuSection);
    EXPECT_EQ(loop.writes.size(), static_cast<size_t>(kMaxMenuDepth) + 1);
}

}  // namespace
}  // namespace corvane
