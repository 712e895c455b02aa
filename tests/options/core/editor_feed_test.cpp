// The data the program hands to the controls library from the records.
#include "options/core/editor_feed.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Checks how stored option records become what the editor controls take: colour sets, word lists
// for keyword groups, single words for API and project names, and switches. The functions only
// return values, and an empty optional means there is nothing to hand over. Records are mostly
// filled with numbers that reveal their element, so an expected 120 was taken from element 20 of
// the record built here.
ColourRecord Numbered() {
    ColourRecord c{};
    for (size_t i = 0; i < kColourCount; ++i) c.values[i] = static_cast<int32_t>(100 + i);
    return c;
}

TEST(EditorFeed, ColourRecordsOfEditorsPanesAndPopups) {
    const ColourRecord c = Numbered();
    const EditorColours editor = CodeEditorColours(c);
    for (size_t i = 0; i < kEditorColourCount; ++i) EXPECT_EQ(editor.values[i], static_cast<int32_t>(100 + i));

    EditorColours output{};
    // Starting at 500 keeps these apart from the colour record, so the checks show the source of
    // each value: the first two come from elements 20 and 21 of the record, the rest from the
    // output colours.
    for (size_t i = 0; i < kEditorColourCount; ++i) output.values[i] = static_cast<int32_t>(500 + i);
    const EditorColours tools = ToolEditorColours(output, c);
    EXPECT_EQ(tools.values[0], 120);
    EXPECT_EQ(tools.values[1], 121);
    for (size_t i = 2; i < kEditorColourCount; ++i) EXPECT_EQ(tools.values[i], static_cast<int32_t>(500 + i));

    EXPECT_EQ(ResourceEditorColours(c).back, 122);
    EXPECT_EQ(ResourceEditorColours(c).text, 123);
    EXPECT_EQ(CodeCompleteColours(c).back, 124);
    EXPECT_EQ(CodeCompleteColours(c).text, 125);
    const CodeTipColours tip = CodeTipColoursOf(c);
    EXPECT_EQ(tip.back, 126);
    EXPECT_EQ(tip.text, 127);
    EXPECT_EQ(tip.api, 128);
    EXPECT_EQ(tip.selected, 129);

    ColourRecord styled = c;
    // The style bit tells the two backgrounds apart: the pane keeps the whole value, while the
    // tree gets the bare colour without the bit.
    styled[kColourToolsBack] = kStyleBold | 0x00FF00;
    const PaneColours panes = PaneColoursOf(styled);
    EXPECT_EQ(panes.back, kStyleBold | 0x00FF00);
    EXPECT_EQ(panes.treeBack, 0x00FF00);
    EXPECT_EQ(panes.text, 121);
    EXPECT_EQ(panes.treeText, 121);
    EXPECT_EQ(panes.parameters, 130);
}

TEST(EditorFeed, EachGroupGetsItsListAndOnHoldStaysBack) {
    KeywordGroups groups = DefaultKeywordGroups();
    KeywordLists lists;
    for (size_t i = 0; i < kKeywordListCount; ++i) lists[i] = "w" + std::to_string(i) + " ";
    const std::vector<KeywordPush> feed = KeywordGroupFeed(groups, lists);
    // The feed ends with the last group, so a list beyond the group count is not handed over.
    ASSERT_EQ(feed.size(), kKeywordGroupCount);
    for (size_t g = 0; g < kKeywordGroupCount; ++g) {
        EXPECT_EQ(feed[g].groupValue, groups.values[g]) << g;
        EXPECT_EQ(feed[g].words, lists[g]) << g;
    }
    // In hex this is 0x20800000, the colour 0x800000 with a bit above it, so the value is passed
    // on whole and not cut to its colour.
    EXPECT_EQ(ResourceEditorKeywordValue(groups), 545259520);
}

TEST(EditorFeed, ApiWordsByTypeLetter) {
    KeywordGroups g{};
    for (size_t i = 0; i < kKeywordGroupCount; ++i) g.values[i] = static_cast<int32_t>(i);
    struct Case { char type; const char* name; const char* second; int group; const char* words; };
    // For T, names without small letters get a caret and "Integer" does not; for S, "rect" gets
    // one too. For A, leading pairs of a digit 0 to 3 and a comma are dropped and each remaining
    // value gets a caret: "0,3,1,SW_HIDE" leaves "^SW_HIDE".
    const Case cases[] = {
        {'T', "HWND", "", 12, "^HWND"},
        {'T', "Integer", "", 12, "Integer"},
        {'T', "UINT_PTR2", "", 12, "^UINT_PTR2"},
        {'S', "RECT", "", 13, "^RECT"},
        {'S', "rect", "", 13, "^rect"},
        {'W', "TRUE", "", 14, "^TRUE"},
        {'A', "SendMessage", "2,WM_CLOSE,WM_QUIT", 14, "^WM_CLOSE ^WM_QUIT"},
        {'A', "ShowWindow", "0,3,1,SW_HIDE", 14, "^SW_HIDE"},
        {'A', "Beep", "a,b", 14, "^a ^b"},
        {'A', "x", "4", 0, nullptr},            // "4" alone is empty
        {'A', "x", "1,4", 0, nullptr},
        {'A', "x", "", 0, nullptr},
        {'A', "x", "1,,2,", 14, "^2"},          // "1," skipped; empty values give no lone "^"
        {'A', "x", "4,A", 14, "^4 ^A"},         // 4 is no skipped pair
        {'P', "MessageBox", "", 15, "MessageBox"},
        {'C', "Print", "", 0, nullptr},
        {'D', "Print", "", 0, nullptr},
        {'T', "", "", 0, nullptr},
    };
    for (const auto& c : cases) {
        const auto push = ApiWordFeed(c.type, c.name, c.second, g);
        const std::string label = std::string(1, c.type) + " " + c.name + " " + c.second;
        // A null word list marks a case that must give no push; its group number is then not
        // looked at.
        if (!c.words) {
            EXPECT_FALSE(push.has_value()) << label;
            continue;
        }
        ASSERT_TRUE(push.has_value()) << label;
        EXPECT_EQ(push->groupValue, c.group) << label;
        EXPECT_EQ(push->words, c.words) << label;
    }
}

TEST(EditorFeed, ProjectNamesGoToTheCustomGroups) {
    KeywordGroups g{};
    // Counting from 1000 keeps the group values away from 0, which the cases use for "no push".
    for (size_t i = 0; i < kKeywordGroupCount; ++i) g.values[i] = static_cast<int32_t>(1000 + i);
    struct Case { char type; int group; };
    // The letters are case-sensitive: 's' is accepted and 'S' gives nothing. 'c' and 'd' share one
    // group.
    const Case cases[] = {{'s', 1016}, {'c', 1017}, {'d', 1017}, {'p', 1018}, {'S', 0}, {'v', 0}, {'t', 0}};
    for (const auto& c : cases) {
        const auto push = ProjectNameFeed(c.type, "MyProc", g);
        if (!c.group) {
            EXPECT_FALSE(push.has_value()) << c.type;
            continue;
        }
        ASSERT_TRUE(push.has_value()) << c.type;
        EXPECT_EQ(*push, (KeywordPush{c.group, "^MyProc"})) << c.type;
    }
    EXPECT_FALSE(ProjectNameFeed('s', "", g).has_value());
}

TEST(EditorFeed, OptionSwitchesAsTheEditorsTakeThem) {
    EditorOptions o = DefaultEditorOptions();
    EXPECT_STREQ(BraceMatchingSet(o), "({[,)}],_");
    EXPECT_EQ(ActiveLineMode(o), 0);
    o.BraceMatching() = 0;
    o.HighlightActiveLine() = 1;
    EXPECT_STREQ(BraceMatchingSet(o), "");
    // The switch is stored as 1 but handed over as 2, so the stored value cannot be passed on
    // directly.
    EXPECT_EQ(ActiveLineMode(o), 2);
}

}  // namespace
}  // namespace corvane
