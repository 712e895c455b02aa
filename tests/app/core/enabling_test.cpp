// Enabling and check marks of menus and toolbar.
#include "app/core/enabling.h"

#include "app/core/command_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace corvane {
namespace {

using E = MenuStateInput::Editor;

// Builds the input for one row: defaults first, then the editor kind, then the row's own change.
// Since the change runs last, it sees the chosen editor and could still override it. An empty
// function is skipped, because calling one would throw std::bad_function_call.
MenuStateInput With(E editor, const std::function<void(MenuStateInput&)>& change = {}) {
    MenuStateInput in;
    in.editor = editor;
    if (change) change(in);
    return in;
}

// One expectation about one menu item. Because targets has a default, a row that leaves it out
// still claims something: the item must be set for the main menu and for nothing else.
struct Case {
    const char* name;
    MenuStateInput input;
    uint16_t id;
    bool on;
    uint8_t targets = MENU_MAIN;
};

// Computes the states afresh for the row and looks the id up in either the check mark list or the
// enabled list. A missing entry is a failure of its own, distinct from an entry that is off.
// ASSERT_NE returns from this helper alone, so the caller's loop goes on with the next row.
void Check(const Case& c, bool checkMarks) {
    MenuStates states = ComputeMenuStates(c.input);
    const MenuItemState* s = checkMarks ? states.FindChecked(c.id) : states.FindEnabled(c.id);
    ASSERT_NE(s, nullptr) << c.name << ": " << c.id << " not set";
    EXPECT_EQ(s->on, c.on) << c.name << ": " << c.id;
    EXPECT_EQ(s->targets, c.targets) << c.name << ": " << c.id;
}

// Targets are compared for equality, not tested bit by bit, so a row with kBoth fails if the item
// is set for just one of the two menus.
constexpr uint8_t kBoth = MENU_MAIN | MENU_CONTEXT;

TEST(MenuStates, ResourceEditorFollowsItsAnswers) {
    auto res = [](const std::function<void(MenuStateInput&)>& change = {}) { return With(E::Resource, change); };
    // One and two selected controls are the two sides of a threshold: cut, copy and delete need at
    // least one, while aligning, same size and renumbering need a second control to work on.
    auto one = [](MenuStateInput& in) { in.resSelection = 1; };
    auto several = [](MenuStateInput& in) { in.resSelection = 2; };
    // Rows without a change run on a default input, so they also pin down what an idle resource
    // editor offers. Send to Back and Bring to Front work by negation: they are on unless the
    // selection is already at that end, which is why the plain input expects Send to Back to be
    // on.
    const Case cases[] = {
        {"text commands off", res(), CMD_FIND, false},
        {"text commands off", res(), CMD_RETURN, false},
        {"text commands off", res(), CMD_PRINT, false},
        {"text commands off", res(), CMD_BLOCK_INSERT, false},
        {"text commands off", res(), CMD_QUICK_RUN, false},
        {"include off in both", res(), CMD_INSERT_INCLUDE, false, kBoth},
        {"undo", res([](auto& in) { in.resCanUndo = true; }), CMD_UNDO, true},
        {"no undo", res(), CMD_UNDO, false},
        {"redo", res([](auto& in) { in.resCanRedo = true; }), CMD_REDO, true},
        {"nothing selected", res(), CMD_CUT, false, kBoth},
        {"one selected", res(one), CMD_CUT, true, kBoth},
        {"one selected", res(one), CMD_DELETE, true, kBoth},
        {"one selected", res(one), POPUP_CENTER_IN_DIALOG, true, kBoth},
        {"one selected", res(one), POPUP_ALIGN_CONTROLS, false, kBoth},
        {"one selected", res(one), POPUP_SAME_SIZE, false, kBoth},
        {"one selected", res(one), CMD_AUTO_RENUMBER_IDS, false, kBoth},
        {"several selected", res(several), POPUP_ALIGN_CONTROLS, true, kBoth},
        {"several selected", res(several), CMD_AUTO_RENUMBER_IDS, true, kBoth},
        {"several selected", res(several), CMD_COPY, true, kBoth},
        {"paste", res([](auto& in) { in.resCanPaste = true; }), CMD_PASTE, true, kBoth},
        {"at back", res([](auto& in) { in.resAtBack = true; }), CMD_SEND_TO_BACK, false, kBoth},
        {"not at back", res(), CMD_SEND_TO_BACK, true, kBoth},
        {"at front", res([](auto& in) { in.resAtFront = true; }), CMD_BRING_TO_FRONT, false, kBoth},
        {"always on", res(), CMD_LOCK_CONTROLS, true, kBoth},
        {"always on", res(), CMD_SET_TABINDEX, true, kBoth},
        {"always on", res(), CMD_PREVIEW_DIALOG, true},
        {"always on", res(), CMD_FULL_SCREEN, true},
        {"always on", res(), CMD_RES_UNDO_REMOVE, true},
        {"always on", res(), 22000, true},
        {"always on", res(), 22032, true},
        {"property items", res([](auto& in) { in.propertySelected = true; }), CMD_PROPERTY_GOTO_DECLARE, false, MENU_CONTEXT},
    };
    for (const auto& c : cases) Check(c, false);
}

TEST(MenuStates, TextEditorsByKind) {
    auto sel = [](MenuStateInput& in) { in.hasSelection = true; };
    // Pairs of rows hold the input steady and vary the editor kind, or the other way round. The
    // hex editor keeps its own bookmark flag: hexBookmarks turns on Previous Bookmark there but
    // does nothing for code, and anyBookmark does nothing for hex. In text and code the directions
    // are separate, so a bookmark below enables Next and leaves Previous off.
    const Case cases[] = {
        {"code", With(E::Code), CMD_FIND_DECLARE, true},
        {"text", With(E::Text), CMD_FIND_DECLARE, false},
        {"hex", With(E::Hex), CMD_FIND_DECLARE, false},
        {"code", With(E::Code), CMD_QUICK_RUN, true},
        {"text", With(E::Text), CMD_CASE_CONVERT, false},
        {"code", With(E::Code), CMD_INSERT_INCLUDE, true, kBoth},
        {"text", With(E::Text), CMD_INSERT_INCLUDE, false, kBoth},
        {"text", With(E::Text), CMD_INDENT, true},
        {"hex", With(E::Hex), CMD_UNCOMMENT, false},
        {"hex", With(E::Hex), CMD_BLOCK_MODE, false},
        {"text", With(E::Text), CMD_EMPTY_UNDO_BUFFER, true},
        {"hex", With(E::Hex), CMD_EMPTY_UNDO_BUFFER, false},
        {"hex", With(E::Hex), CMD_FIND, true},
        {"hex", With(E::Hex), CMD_TOGGLE_BOOKMARK, true},
        {"hex", With(E::Hex), CMD_FULL_SCREEN, true},
        {"hex prints as code and text do", With(E::Hex), CMD_PRINT, true},
        {"text", With(E::Text), CMD_PRINT, true},
        {"hex without bookmarks", With(E::Hex), CMD_NEXT_BOOKMARK, false},
        {"hex without bookmarks", With(E::Hex), CMD_DELETE_ALL_BOOKMARKS, false},
        {"no selection", With(E::Code), CMD_CUT, false},
        {"selection", With(E::Code, sel), CMD_CUT, true},
        {"selection", With(E::Text, sel), CMD_UPPERCASE, true},
        {"selection", With(E::Code, sel), CMD_TRIM_TRAILING_SPACES, true},
        {"hex selection", With(E::Hex, sel), CMD_COPY, true},
        {"hex selection", With(E::Hex, sel), CMD_LOWERCASE, false},
        {"hex selection", With(E::Hex, sel), CMD_TRIM_TRAILING_SPACES, false},
        {"undo", With(E::Hex, [](auto& in) { in.canUndo = true; }), CMD_UNDO, true},
        {"redo", With(E::Text, [](auto& in) { in.canRedo = true; }), CMD_REDO, true},
        {"paste", With(E::Code, [](auto& in) { in.canPaste = true; }), CMD_PASTE, true},
        {"return", With(E::Text, [](auto& in) { in.returnTargetsEditor = true; }), CMD_RETURN, true},
        {"no return", With(E::Code), CMD_RETURN, false},
        {"block mode", With(E::Code, [](auto& in) { in.blockMode = true; }), CMD_BLOCK_INSERT, true},
        {"hex block mode", With(E::Hex, [](auto& in) { in.blockMode = true; }), CMD_BLOCK_INSERT, false},
        {"bookmark below", With(E::Code, [](auto& in) { in.bookmarkBelow = true; }), CMD_NEXT_BOOKMARK, true},
        {"bookmark below", With(E::Code, [](auto& in) { in.bookmarkBelow = true; }), CMD_PREVIOUS_BOOKMARK, false},
        {"bookmark above", With(E::Text, [](auto& in) { in.bookmarkAbove = true; }), CMD_PREVIOUS_BOOKMARK, true},
        {"any bookmark", With(E::Text, [](auto& in) { in.anyBookmark = true; }), CMD_DELETE_ALL_BOOKMARKS, true},
        {"hex bookmarks", With(E::Hex, [](auto& in) { in.hexBookmarks = true; }), CMD_PREVIOUS_BOOKMARK, true},
        {"hex ignores text marks", With(E::Hex, [](auto& in) { in.anyBookmark = true; }), CMD_DELETE_ALL_BOOKMARKS, false},
        {"code ignores hex marks", With(E::Code, [](auto& in) { in.hexBookmarks = true; }), CMD_NEXT_BOOKMARK, false},
        {"error mark", With(E::Code, [](auto& in) { in.anyErrorMark = true; }), CMD_NEXT_ERROR, true},
        {"error mark", With(E::Text, [](auto& in) { in.anyErrorMark = true; }), CMD_CLEAR_ERRORS, true},
        {"hex error mark", With(E::Hex, [](auto& in) { in.anyErrorMark = true; }), CMD_NEXT_ERROR, false},
        {"resource items off", With(E::Code), CMD_LOCK_CONTROLS, false},
        {"resource items off", With(E::Code), POPUP_ALIGN_CONTROLS, false},
        {"resource items off", With(E::Code), POPUP_CENTER_IN_DIALOG, false},
        {"resource items off", With(E::Text), CMD_ADD_DIALOG, false},
        {"resource items off", With(E::Hex), 22017, false},
        {"property selection", With(E::Code, [](auto& in) { in.propertySelected = true; }), CMD_PROPERTY_COPY_TO_CODE, true, MENU_CONTEXT},
        {"no property selection", With(E::Code), CMD_PROPERTY_GOTO_DECLARE, false, MENU_CONTEXT},
    };
    for (const auto& c : cases) Check(c, false);
}

TEST(MenuStates, NoDocumentSwitchesEverythingOff) {
    MenuStateInput in;
    // The editor kind is left at its default while flags that enable items in an open editor are
    // set. A rule that looked at a flag without first looking at the kind would show up as an item
    // that is on.
    in.canUndo = in.hasSelection = in.canPaste = in.returnTargetsEditor = in.propertySelected = true;
    in.anyBookmark = in.anyErrorMark = in.blockMode = true;
    MenuStates states = ComputeMenuStates(in);
    for (const auto& s : states.enabled) EXPECT_FALSE(s.on) << s.id;
    // The loop above would also pass on an empty list. These lookups make sure the items are
    // present and explicitly off, since an item left out would keep its earlier state.
    for (uint16_t id : {CMD_FULL_SCREEN, CMD_DUAL_PANE, CMD_FIND, CMD_PRINT, CMD_UNDO, CMD_PROPERTY_GOTO_DECLARE})
        EXPECT_NE(states.FindEnabled(id), nullptr) << id;
}

// Whatever is current, the refresh sets the same items, so nothing keeps the state of the document
// shown before.
TEST(MenuStates, EveryKindSetsTheSameItemsOnce) {
    // A multiset keeps repeated ids and ignores their order, so two lists compare equal when they
    // set the same items equally often, in whatever sequence the rules ran.
    auto ids = [](const std::vector<MenuItemState>& list) {
        std::multiset<uint16_t> all;
        for (const auto& s : list) all.insert(s.id);
        return all;
    };
    const auto reference = ids(ComputeMenuStates(With(E::Code)).enabled);
    // Putting the ids in a set drops repeats, so the sizes differ as soon as one id occurs twice.
    // Two entries for one item could contradict each other, and the lookup by id would hide that.
    EXPECT_EQ(std::set<uint16_t>(reference.begin(), reference.end()).size(), reference.size()) << "an item twice";
    // Code serves as the reference, so the other kinds are compared with it. A rule added for one
    // kind needs a matching entry in the others, usually one that switches the item off.
    for (E kind : {E::None, E::Text, E::Hex, E::Resource}) {
        EXPECT_EQ(ids(ComputeMenuStates(With(kind)).enabled), reference) << static_cast<int>(kind);
    }
    // Guards against mistyped numbers: an id must be in the command table, in the range 22000 to
    // 22032, or one of the three popup entries named here.
    for (uint16_t id : reference) {
        bool known = FindCommand(id) || (id >= 22000 && id <= 22032) || id == POPUP_ALIGN_CONTROLS ||
                     id == POPUP_SAME_SIZE || id == POPUP_CENTER_IN_DIALOG;
        EXPECT_TRUE(known) << id;
    }
    // Never touched: they work with or without a document.
    for (uint16_t id : {CMD_SAVE, CMD_CLOSE, CMD_COMPILE, CMD_OPEN, CMD_ALIGN_LEFT, CMD_NEW_PROJECT})
        EXPECT_EQ(ComputeMenuStates(With(E::Code)).FindEnabled(id), nullptr) << id;
}

TEST(MenuStates, ProjectCommandsNeedAnOpenProject) {
    // These items depend on projectOpen and not on the editor, so the loops below cross both
    // values with no document, a code editor and a resource editor.
    const uint16_t projectItems[] = {10004, 10103, 10104, 10106, 10107, 10018, 10019, 10108, 10109, 10110};
    for (E kind : {E::None, E::Code, E::Resource}) {
        for (bool open : {false, true}) {
            MenuStates states = ComputeMenuStates(With(kind, [&](auto& in) { in.projectOpen = open; }));
            for (uint16_t id : projectItems) {
                const MenuItemState* s = states.FindEnabled(id);
                // Here ASSERT ends the whole test, unlike in Check, because it stands in the test
                // body itself.
                ASSERT_NE(s, nullptr) << id;
                EXPECT_EQ(s->on, open) << id;
                EXPECT_EQ(s->targets, kBoth) << id << ": the Project context menu too";
            }
            const MenuItemState* tpl = states.FindEnabled(CMD_CREATE_TEMPLATE);
            ASSERT_NE(tpl, nullptr);
            EXPECT_EQ(tpl->on, open);
            EXPECT_EQ(tpl->targets, MENU_MAIN) << "Create Template is in the main menu only";
        }
    }
}

TEST(MenuStates, CheckMarksShowViewFlagsAndResourceEditorState) {
    // Captures the flags by value, so the change still holds the right number when With calls it.
    auto flags = [](uint32_t v) { return With(E::Code, [v](auto& in) { in.viewFlags = v; }); };
    // Each view flag is one bit, and 127 has all seven set. The rows that expect no mark clear
    // just the bit in question: 126 is 127 - 1 and drops the output bit, 95 is 127 - 32 and drops
    // the status bar bit. The lock row uses no editor on purpose: its mark follows resLocked even
    // without a resource editor in front.
    const Case cases[] = {
        {"output", flags(1), CMD_VIEW_OUTPUT, true},       {"output", flags(126), CMD_VIEW_OUTPUT, false},
        {"immediate", flags(64), CMD_VIEW_IMMEDIATE, true}, {"project", flags(2), CMD_VIEW_PROJECT, true},
        {"property", flags(4), CMD_VIEW_PROPERTY, true},   {"toolbar", flags(8), CMD_VIEW_TOOLBAR, true},
        {"tabs", flags(16), CMD_VIEW_TABSELECT, true},     {"status", flags(32), CMD_VIEW_STATUSBAR, true},
        {"status", flags(95), CMD_VIEW_STATUSBAR, false},
        {"locked", With(E::None, [](auto& in) { in.resLocked = true; }), CMD_LOCK_CONTROLS, true, kBoth},
        {"grid", With(E::Resource, [](auto& in) { in.resGridShown = true; }), CMD_SHOW_GRID, true, kBoth},
        {"snap", With(E::Resource, [](auto& in) { in.resSnapToGrid = true; }), CMD_SNAP_TO_GRID, true, kBoth},
        {"no snap", With(E::Resource), CMD_SNAP_TO_GRID, false, kBoth},
    };
    for (const auto& c : cases) Check(c, true);
}

// The id of the current editor control decides the kind. Any id outside the four known ones, such
// as 1014, and 0 for no control at all, must come out as None, which switches the document
// commands off.
TEST(MenuStates, EditorKindFromControlId) {
    EXPECT_EQ(EditorFromControlId(1001), E::Text);
    EXPECT_EQ(EditorFromControlId(1100), E::Resource);
    EXPECT_EQ(EditorFromControlId(1200), E::Code);
    EXPECT_EQ(EditorFromControlId(1300), E::Hex);
    EXPECT_EQ(EditorFromControlId(1014), E::None);
    EXPECT_EQ(EditorFromControlId(0), E::None);
}

}  // namespace
}  // namespace corvane
