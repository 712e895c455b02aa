// The records as the controls library takes them.
#include "options/core/editor_feed.h"

namespace corvane {
namespace {

// Turns option records into plain values for the controls library and keeps no state between
// calls. The colour functions copy chosen entries of a ColourRecord into small structures; most
// fill them by position, so the order inside the braces must match the order of the members. The
// keyword functions pair a group's stored value with a string of words. Those for a single entry
// pick the group by type letter, build the result through Push and return nothing when no word is
// left.
bool HasLowerCase(std::string_view text) {
    for (char c : text)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}

// "1,2,A,B" -> "^A ^B". Empty values (",," or a trailing comma) give no lone "^".
std::string ConstantListWords(std::string_view text) {
    while (text.size() >= 2 && text[0] >= '0' && text[0] <= '3' && text[1] == ',') text.remove_prefix(2);
    // Tested after the leading pairs are gone, so "2,4" gives no words either, while "4,A" keeps
    // its 4 and becomes "^4 ^A".
    if (text == "4") return {};
    std::string words;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        if (comma > start) {
            if (!words.empty()) words += ' ';
            words += '^';
            words += text.substr(start, comma - start);
        }
        // For the last value comma equals the text's size, so start ends one past it and the loop
        // stops.
        start = comma + 1;
    }
    return words;
}

KeywordPush Push(const KeywordGroups& groups, int group, std::string words) {
    return KeywordPush{groups[group], std::move(words)};
}

}  // namespace

bool operator==(const EditorColours& a, const EditorColours& b) {
    for (size_t i = 0; i < kEditorColourCount; ++i) if (a.values[i] != b.values[i]) return false;
    return true;
}

bool operator==(const KeywordPush& a, const KeywordPush& b) {
    return a.groupValue == b.groupValue && a.words == b.words;
}

EditorColours CodeEditorColours(const ColourRecord& colours) {
    EditorColours record{};
    for (size_t i = 0; i < kEditorColourCount; ++i) record.values[i] = colours.values[i];
    return record;
}

EditorColours ToolEditorColours(const EditorColours& outputPane, const ColourRecord& colours) {
    // Starting from a copy keeps the pane's other eighteen colours; only back and text are
    // replaced.
    EditorColours record = outputPane;
    record.values[kColourBack] = colours[kColourToolsBack];
    record.values[kColourText] = colours[kColourToolsText];
    return record;
}

TwoColours ResourceEditorColours(const ColourRecord& colours) {
    return {colours[kColourDialogBack], colours[kColourDialogText]};
}

TwoColours CodeCompleteColours(const ColourRecord& colours) {
    return {colours[kColourCodeCompleteBack], colours[kColourCodeCompleteText]};
}

CodeTipColours CodeTipColoursOf(const ColourRecord& colours) {
    return {colours[kColourCodeTipBack], colours[kColourCodeTipText], colours[kColourCodeTipApi],
            colours[kColourCodeTipSel]};
}

PaneColours PaneColoursOf(const ColourRecord& colours) {
    // The same two tools colours go in twice: as the record holds them for the panes, and through
    // Colour() for the tree view.
    return {colours[kColourToolsBack], colours[kColourToolsText], colours.Colour(kColourToolsBack),
            colours.Colour(kColourToolsText), colours[kColourPropertiesParameters]};
}

std::vector<KeywordPush> KeywordGroupFeed(const KeywordGroups& groups, const KeywordLists& lists) {
    std::vector<KeywordPush> feed;
    feed.reserve(kKeywordGroupCount);
    // One index picks both the group value and its list, so the two must stay in the same order.
    for (size_t g = 0; g < kKeywordGroupCount; ++g) feed.push_back(KeywordPush{groups.values[g], lists[g]});
    return feed;
}

std::optional<KeywordPush> ApiWordFeed(char type, std::string_view name, std::string_view secondText,
                                       const KeywordGroups& groups) {
    switch (type) {
        case 'T':
            if (name.empty()) return std::nullopt;
            // "POINT" goes out as "^POINT" and "Point" unchanged; digits and underscores are not
            // lower case, so "INT_2" gets the "^" too.
            return Push(groups, kGroupDataTypes, (HasLowerCase(name) ? "" : "^") + std::string(name));
        case 'S':
            if (name.empty()) return std::nullopt;
            return Push(groups, kGroupApiStruct, "^" + std::string(name));
        case 'W':
            if (name.empty()) return std::nullopt;
            return Push(groups, kGroupApiConst, "^" + std::string(name));
        case 'A': {
            // The name plays no part here, and emptiness is judged on the finished words: a text
            // of only commas is not empty but yields none.
            std::string words = ConstantListWords(secondText);
            if (words.empty()) return std::nullopt;
            return Push(groups, kGroupApiConst, std::move(words));
        }
        case 'P':
            if (name.empty()) return std::nullopt;
            return Push(groups, kGroupApiCalls, std::string(name));
        default:
            return std::nullopt;
    }
}

std::optional<KeywordPush> ProjectNameFeed(char type, std::string_view name, const KeywordGroups& groups) {
    // One test serves all types, since each of them sends the name itself.
    if (name.empty()) return std::nullopt;
    switch (type) {
        case 's': return Push(groups, kGroupCustom1, "^" + std::string(name));
        case 'c':
        case 'd': return Push(groups, kGroupCustom2, "^" + std::string(name));
        case 'p': return Push(groups, kGroupCustom3, "^" + std::string(name));
        default: return std::nullopt;
    }
}

}  // namespace corvane
