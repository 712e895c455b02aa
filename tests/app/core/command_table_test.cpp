// The command table, the accelerator table and the toolbar.
#include "app/core/command_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace corvane {
namespace {

// Checks the command, accelerator and toolbar tables against expected lists, and then against each
// other. Ids expands inclusive id ranges into a set, so {10152, 10152} adds one id and the holes
// between ranges stay out; tests compare such a set with what the command table really holds.
// ParseKeys turns a written shortcut such as Ctrl+F4 into the modifier and key pair that the
// accelerator table stores, which lets menu texts and accelerators be matched in both directions.
// The toolbar test ties button commands to FindCommand and to the tool tips. The tests share no
// mutable state, so their order does not matter.
std::set<uint16_t> Ids(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<uint16_t> ids;
    for (auto [first, last] : ranges)
        for (int id = first; id <= last; ++id) ids.insert(static_cast<uint16_t>(id));
    return ids;
}

TEST(CommandTable, HoldsEveryFixedCommandOnce) {
    // These ranges are the complete expected table, so adding or removing a command means editing
    // them. The holes matter too: 10008, between the first two ranges, would fail the set
    // comparison if it appeared.
    const std::set<uint16_t> want = Ids({
        {10002, 10007}, {10009, 10020}, {10022, 10036}, {10038, 10042}, {10044, 10049}, {10051, 10054},
        {10056, 10060}, {10062, 10066}, {10068, 10073}, {10075, 10077}, {10079, 10087}, {10092, 10098},
        {10103, 10104}, {10106, 10111}, {10122, 10135}, {10142, 10147}, {10152, 10152}, {10162, 10170},
        {10182, 10182}, {10201, 10207}, {10211, 10213}, {10221, 10222}, {10224, 10229}, {10231, 10232},
    });
    // A multiset keeps repeats. If 10002 stood in the table twice, the set built from it would
    // still equal the expected one, but its size would be one too large, and the size check
    // reports that.
    std::multiset<uint16_t> have;
    for (const auto& c : CommandTable()) have.insert(c.id);
    EXPECT_EQ(std::set<uint16_t>(have.begin(), have.end()), want);
    EXPECT_EQ(have.size(), want.size()) << "a command is listed twice";
    for (uint16_t id : want) {
        // The lookup is tested apart from the table walk, because an entry can be present and
        // still not be found, or the wrong one returned. ASSERT stops before a null result is
        // dereferenced.
        const CommandInfo* c = FindCommand(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->id, id);
    }
}

TEST(CommandTable, SubmenusAndGapsAreNoCommands) {
    // 0 is also the command value that toolbar separators carry, so it must not lead to an entry.
    for (uint32_t id : {10001u, 10008u, 10021u, 10055u, 10061u, 10067u, 10074u, 10078u, 10233u, 11000u, 0u, 0x12742u})
        EXPECT_EQ(FindCommand(id), nullptr) << id;
}

TEST(CommandTable, EditingCommandsNeedTheEditorFocus) {
    // Compared as a whole set, so a flag set on one command too many fails just like a missing
    // one. 10049 is left out on purpose, although its neighbours 10044 to 10048 are in.
    const std::set<uint16_t> want =
        Ids({{10034, 10036}, {10038, 10042}, {10044, 10048}, {10051, 10054}, {10056, 10057}, {10083, 10084}});
    std::set<uint16_t> have;
    for (const auto& c : CommandTable())
        if (c.needsFocus) have.insert(c.id);
    EXPECT_EQ(have, want);
    EXPECT_FALSE(FindCommand(CMD_BLOCK_INSERT)->needsFocus);
    EXPECT_FALSE(FindCommand(CMD_HELP_FIRST)->needsFocus);
}

TEST(CommandTable, OwnersOfSampleCommands) {
    using O = CommandOwner;
    struct Case { uint16_t id; O owner; };
    const Case cases[] = {
        {10002, O::ProjectWizard},  {10004, O::ProjectLifecycle}, {10060, O::Files},
        {10013, O::Tabs},           {10014, O::Shell},            {10016, O::Printing},
        {10030, O::Find},           {10035, O::Navigation},       {10057, O::BuildErrors},
        {10077, O::ResourceEditor}, {10083, O::CaseConversion},   {10084, O::Formatting},
        {10086, O::ProjectPane},    {10110, O::ProjectOptions},   {10142, O::Build},
        {10146, O::ModuleBuild},    {10147, O::Running},          {10152, O::ExportProperties},
        {10163, O::ResourceEditor}, {10166, O::MenuEditor},       {10167, O::PathOptions},
        {10168, O::Addins},         {10017, O::Language},         {10206, O::EditorWindows},
        {10222, O::Outline},        {10225, O::Colours},          {10232, O::ContextHelp},
    };
    // The result is dereferenced without a null check, so a sample id has to lie in the ranges of
    // the first test.
    for (const auto& c : cases) EXPECT_EQ(FindCommand(c.id)->owner, c.owner) << c.id;
}

TEST(CommandTable, MenuPlacesAndTexts) {
    // A null text means that the command has no item in that menu; 10207 has none in either and is
    // reached by its key, F12.
    struct Case { uint16_t id; const char* mainText; const char* contextMenu; const char* contextText; };
    const Case cases[] = {
        {10012, "&Close\tF4", "TabTool", "Close Current Tab\tF4"},
        {10022, "Und&o\tCtrl+Z", "Format", "&Undo\tCtrl+Z"},
        {10092, "&Output\tF6", "Output", "Hide"},
        {10085, "&Immediate", "Immediate", "Hide"},
        {10111, "Create &Template", nullptr, nullptr},
        {10204, nullptr, "TabTool", "Next Tab\tCtrl+Tab"},
        {10224, nullptr, "Property > Highlight", "Update"},
        {10207, nullptr, nullptr, nullptr},
    };
    // strcmp must not be given a null pointer, so two nulls count as equal and a single null as
    // different before any text is compared.
    auto same = [](const char* a, const char* b) { return (!a && !b) || (a && b && std::strcmp(a, b) == 0); };
    for (const auto& c : cases) {
        const CommandInfo* info = FindCommand(c.id);
        EXPECT_TRUE(same(info->mainText, c.mainText)) << c.id;
        EXPECT_TRUE(same(info->contextMenu, c.contextMenu)) << c.id;
        EXPECT_TRUE(same(info->contextText, c.contextText)) << c.id;
    }
    for (const auto& c : CommandTable()) {
        // A menu name and its text go together: both set or both null. This runs over the whole
        // table, not just the samples above.
        EXPECT_EQ(c.mainMenu == nullptr, c.mainText == nullptr) << c.id;
        EXPECT_EQ(c.contextMenu == nullptr, c.contextText == nullptr) << c.id;
    }
}

// "Shift+Ctrl+F8" -> modifiers and virtual key; key 0 for names outside the accelerator table's keys.
std::pair<uint8_t, uint16_t> ParseKeys(std::string text) {
    uint8_t mods = 0;
    // Each round cuts off the text up to and including the first plus sign. "Ctrl+Shift+F8" loses
    // "Ctrl", then "Shift", and leaves "F8" for the key tests below.
    for (size_t plus; (plus = text.find('+')) != std::string::npos; text.erase(0, plus + 1)) {
        std::string mod = text.substr(0, plus);
        // An unknown modifier name sets 0x80 rather than being dropped, so a misspelt shortcut
        // does not pass for the same key without that modifier.
        mods |= mod == "Ctrl" ? ACCEL_CONTROL : mod == "Shift" ? ACCEL_SHIFT : mod == "Alt" ? ACCEL_ALT : 0x80;
    }
    uint16_t key = 0;
    // For the letters A to Z the Windows virtual key code equals the character code. Function keys
    // count up from F1, so "F12" gives kVkF1 + 11; what follows the F must be a number, or stoi
    // throws. "Del" matches no branch and keeps key 0.
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') key = static_cast<uint16_t>(text[0]);
    else if (text == "Tab") key = kVkTab;
    else if (text.size() >= 2 && text[0] == 'F') key = static_cast<uint16_t>(kVkF1 + std::stoi(text.substr(1)) - 1);
    return {mods, key};
}

TEST(AcceleratorTable, HoldsEveryListedKeyOnce) {
    const std::pair<const char*, uint16_t> listed[] = {
        {"Ctrl+F", 10030}, {"Ctrl+R", 10033}, {"Ctrl+N", 10005}, {"Ctrl+O", 10007}, {"Ctrl+S", 10009},
        {"Ctrl+Alt+S", 10011}, {"F4", 10012}, {"Ctrl+F4", 10013}, {"Ctrl+Shift+S", 10010}, {"F3", 10031},
        {"Ctrl+F3", 10032}, {"Ctrl+G", 10029}, {"F1", 10231}, {"Ctrl+F1", 10232}, {"F5", 10142},
        {"Ctrl+F5", 10144}, {"Shift+F5", 10143}, {"Ctrl+Shift+B", 10048}, {"Ctrl+B", 10049}, {"F9", 10040},
        {"Ctrl+F9", 10041}, {"Shift+F8", 10051}, {"F8", 10052}, {"Ctrl+F8", 10053}, {"Ctrl+Shift+F8", 10054},
        {"Ctrl+Alt+N", 10006}, {"Ctrl+Shift+N", 10002}, {"Ctrl+Shift+O", 10003}, {"Ctrl+Shift+F4", 10004},
        {"Ctrl+Tab", 10204}, {"Ctrl+Shift+Tab", 10205}, {"Ctrl+Shift+F5", 10147}, {"Ctrl+Shift+F9", 10057},
        {"Shift+F9", 10056}, {"F2", 10034}, {"Ctrl+F2", 10035}, {"Ctrl+U", 10046}, {"Ctrl+L", 10047},
        {"Ctrl+W", 10097}, {"F12", 10207}, {"Ctrl+E", 10036}, {"Ctrl+F12", 10083}, {"Ctrl+Shift+F12", 10084},
        {"F6", 10092}, {"Ctrl+Shift+D", 10098},
    };
    std::map<std::pair<uint8_t, uint16_t>, uint16_t> table;
    for (const auto& a : AcceleratorTable()) {
        // emplace refuses a pair that is already there, so second is false when two accelerators
        // claim the same key combination.
        EXPECT_TRUE(table.emplace(std::pair{a.modifiers, a.key}, a.command).second) << "key twice: " << a.command;
        EXPECT_NE(FindCommand(a.command), nullptr) << a.command;
    }
    // Equal sizes, together with finding each listed key below, rule out an extra accelerator that
    // the list does not mention.
    EXPECT_EQ(AcceleratorTable().size(), std::size(listed));
    for (const auto& [keys, command] : listed) {
        auto it = table.find(ParseKeys(keys));
        ASSERT_NE(it, table.end()) << keys;
        EXPECT_EQ(it->second, command) << keys;
    }
}

TEST(AcceleratorTable, AgreesWithTheShortcutsTheMenusShow) {
    std::map<std::pair<uint8_t, uint16_t>, uint16_t> table;
    for (const auto& a : AcceleratorTable()) table[{a.modifiers, a.key}] = a.command;
    for (const auto& c : CommandTable()) {
        for (const char* text : {c.mainText, c.contextText}) {
            if (!text || !std::strchr(text, '\t')) continue;
            // The shortcut is what follows the tab: "&Close\tF4" yields F4 without modifiers,
            // which must map back to 10012.
            auto keys = ParseKeys(std::strchr(text, '\t') + 1);
            auto it = table.find(keys);
            // Shortcuts the editor handles itself (Ctrl+Z, Tab, Del, Alt+F4) have no accelerator.
            if (it != table.end()) {
                EXPECT_EQ(it->second, c.id) << text;
            }
        }
    }
    for (const auto& a : AcceleratorTable()) {
        const CommandInfo* c = FindCommand(a.command);
        // The context text stands in when there is no main menu item, as for 10204, whose "Next
        // Tab\tCtrl+Tab" must then show the accelerator's key.
        const char* text = c->mainText ? c->mainText : c->contextText;
        if (!text) continue;  // F12, F1 and Ctrl+F1 have no menu item
        ASSERT_NE(std::strchr(text, '\t'), nullptr) << text;
        EXPECT_EQ(ParseKeys(std::strchr(text, '\t') + 1), (std::pair{a.modifiers, a.key})) << text;
    }
}

TEST(Toolbar, ThirtySixEntriesWithTheirToolTips) {
    auto buttons = ToolbarButtons();
    ASSERT_EQ(buttons.size(), 36u);
    // Nine of the 36 positions are separators, which leaves 27 buttons. With distinct images from
    // 0 to 29, three images stay unused.
    const std::set<size_t> separators = {0, 5, 10, 13, 16, 21, 26, 31, 35};
    std::set<int> images;
    std::set<uint16_t> commands, checks;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        if (separators.count(i)) {
            EXPECT_EQ(b.image, -1) << i;
            EXPECT_EQ(b.command, 0) << i;
            continue;
        }
        EXPECT_GE(b.image, 0) << i;
        EXPECT_LT(b.image, 30) << i;
        EXPECT_TRUE(images.insert(b.image).second) << "image twice at " << i;
        EXPECT_NE(FindCommand(b.command), nullptr) << i;
        EXPECT_NE(ToolTipString(b.command), nullptr) << i;
        commands.insert(b.command);
        if (b.check) checks.insert(b.command);
    }
    // Exactly these four buttons carry the check flag, so a flag added to another button fails
    // here as well.
    EXPECT_EQ(checks, (std::set<uint16_t>{10085, 10092, 10093, 10094}));
    std::set<uint16_t> tips;
    for (const auto& t : ToolTipStrings()) tips.insert(t.id);
    // Inside the loop each button was shown to have a tip; set equality adds the other direction,
    // that no tip is left without a button.
    EXPECT_EQ(tips, commands) << "every tool tip belongs to a button";

    // Positions count the separators: the first button stands at 1 because a separator takes 0.
    struct Case { size_t position; int image; uint16_t command; };
    const Case cases[] = {{1, 6, 10005}, {9, 5, 10027}, {18, 18, 10053}, {19, 17, 10052}, {28, 29, 10085}, {34, 15, 10144}};
    for (const auto& c : cases) {
        EXPECT_EQ(buttons[c.position].image, c.image) << c.position;
        EXPECT_EQ(buttons[c.position].command, c.command) << c.position;
    }
    EXPECT_STREQ(ToolTipString(10142), "Compile");
    EXPECT_STREQ(ToolTipString(10085), "Show / Hide Immediate window");
    // 10012 is a valid command but has no button, so the lookup returns null for it.
    EXPECT_EQ(ToolTipString(10012), nullptr);
}

}  // namespace
}  // namespace corvane
