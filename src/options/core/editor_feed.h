// What the program hands to the controls library from the records: the colour records of editors, panes
// and popups, the keyword lists per group and the API and project words, as plain data. The windows
// layer only sends them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options/core/editor_colours.h"
#include "options/core/editor_options.h"
#include "options/core/keyword_lists.h"

namespace corvane {

// The code editor's own colour record: the first 20 colours. The library reads it by address (set) and
// fills one (get).
struct EditorColours {
    int32_t values[kEditorColourCount];
};
static_assert(sizeof(EditorColours) == 80);
bool operator==(const EditorColours& a, const EditorColours& b);

// Code and text editors: colours 0 to 19 as they stand.
EditorColours CodeEditorColours(const ColourRecord& colours);

// The output and immediate panes and the extra editors take the output pane's record as it is, with the
// tools back and text colours as its first two.
EditorColours ToolEditorColours(const EditorColours& outputPane, const ColourRecord& colours);

// Records handed to the popups and the resource editor by address.
#pragma pack(push, 1)
struct TwoColours {
    int32_t back;
    int32_t text;
};
struct CodeTipColours {
    int32_t back;
    int32_t text;
    int32_t api;
    int32_t selected;
};
#pragma pack(pop)
static_assert(sizeof(TwoColours) == 8);
static_assert(sizeof(CodeTipColours) == 16);

TwoColours ResourceEditorColours(const ColourRecord& colours);   // Dialog Back, Dialog Text
TwoColours CodeCompleteColours(const ColourRecord& colours);     // CodeComplete Back, Text
CodeTipColours CodeTipColoursOf(const ColourRecord& colours);    // CodeTip Back, Text, Api, Sel

// The panes: project tree, file browser and property pane take the tools colours, the property pane also
// its parameter colour. The tree view is a system control and gets only the colour part.
struct PaneColours {
    int32_t back;        // Tools Back
    int32_t text;        // Tools Text
    int32_t treeBack;    // Tools Back without style bits
    int32_t treeText;
    int32_t parameters;  // Properties parameters
};
PaneColours PaneColoursOf(const ColourRecord& colours);

// One keyword list for the library: the group is named by its value (wParam), the words follow (lParam).
struct KeywordPush {
    int32_t groupValue;
    std::string words;
};
bool operator==(const KeywordPush& a, const KeywordPush& b);

// The lists of groups 0 to 20, in that order; the On Hold list is never sent. The library holds one set
// for all its editors, so the sender clears it first (the list message with 0 and no words).
std::vector<KeywordPush> KeywordGroupFeed(const KeywordGroups& groups, const KeywordLists& lists);

// The resource editor takes the resource-script group's value as both of its arguments.
inline int32_t ResourceEditorKeywordValue(const KeywordGroups& groups) { return groups[kGroupResourceScript]; }

// One API entry of the property control as a keyword, by its type letter: "T" types (group 12, "^" in front
// when the name has no lower-case letter), "S" structures (13, "^"), "W" words (14, "^"), "A" constant
// lists (14: the entry's second text without its leading "digit 0-3, comma" pairs, each value with "^" in
// front, separated by blanks; "4" alone counts as empty), "P" calls (15, as they are). Nothing for other
// letters or when no word remains.
std::optional<KeywordPush> ApiWordFeed(char type, std::string_view name, std::string_view secondText,
                                       const KeywordGroups& groups);

// One of the project's own outline names on Highlight Update: "s" to Custom1, "c" and "d" to Custom2, "p"
// to Custom3, each with "^" in front. Nothing for other types or an empty name.
std::optional<KeywordPush> ProjectNameFeed(char type, std::string_view name, const KeywordGroups& groups);

// Editor settings from the options record that are not plain copies of an element.
inline constexpr char kBracketSet[] = "({[,)}],_";
// The library's bracket set: the pairs while Brace Matching is on, else none.
inline const char* BraceMatchingSet(const EditorOptions& options) { return options.BraceMatching() ? kBracketSet : ""; }
// The active-line mode an editor takes: 2 while Highlight active line is on, else 0.
inline int32_t ActiveLineMode(const EditorOptions& options) { return options.HighlightActiveLine() ? 2 : 0; }

}  // namespace corvane
