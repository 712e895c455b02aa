// The colour record [Win] Colors, the keyword group record [Edit] Colors and the colour dialog's custom
// colours [Edit] CustColors: Windows colours whose top byte carries style bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// Low three bytes: the colour as Windows takes it (0x00BBGGRR). Top byte: style bits.
inline constexpr int32_t kColourMask = 0x00FFFFFF;
inline constexpr int32_t kStyleBold = 0x01000000;
inline constexpr int32_t kStyleItalic = 0x02000000;
// Only keyword groups carry these two; the controls library gives them their meaning.
inline constexpr int32_t kKeywordInlineAsm = 0x10000000;
inline constexpr int32_t kKeywordRcFile = 0x20000000;

constexpr int32_t ColourPart(int32_t value) { return value & kColourMask; }
constexpr bool HasStyle(int32_t value, int32_t bit) { return (value & bit) != 0; }
constexpr int32_t WithStyle(int32_t value, int32_t bit, bool on) { return on ? (value | bit) : (value & ~bit); }
// A new colour keeps the style bits of the old value.
constexpr int32_t WithColour(int32_t value, int32_t colour) {
    return (value & ~kColourMask) | (colour & kColourMask);
}

// Indexes of the colour record, named as the "Colors:" list of the options dialog names them.
enum ColourIndex : int {
    kColourBack = 0,
    kColourText = 1,
    kColourSelectedBack = 2,
    kColourSelectedText = 3,
    kColourComments = 4,           // bold/italic allowed
    kColourStrings = 5,            // bold/italic allowed
    kColourOperators = 6,          // bold/italic allowed
    kColourCommentsBack = 7,
    kColourActiveLineBack = 8,
    kColourIndentMarkers = 9,
    kColourSelectionBar = 10,
    kColourSelectionBarPen = 11,
    kColourLineNumbers = 12,
    kColourNumbers = 13,           // "Numbers & hex", bold/italic allowed
    kColourCommentsSecond = 14,    // the second colours of the four styled entries, not listed by name
    kColourStringsSecond = 15,
    kColourNumbersSecond = 16,
    kColourOperatorsSecond = 17,
    kColourLineChanged = 18,
    kColourSavedLineChange = 19,
    kColourToolsBack = 20,         // project, file browser, property, output and immediate panes, extra editors
    kColourToolsText = 21,
    kColourDialogBack = 22,        // resource editor
    kColourDialogText = 23,
    kColourCodeCompleteBack = 24,
    kColourCodeCompleteText = 25,
    kColourCodeTipBack = 26,
    kColourCodeTipText = 27,
    kColourCodeTipApi = 28,
    kColourCodeTipSel = 29,
    kColourPropertiesParameters = 30,
};
inline constexpr size_t kColourCount = 31;
// Values 0 to 19 are the code editor's own colour record (the rest colour panes and popups).
inline constexpr size_t kEditorColourCount = 20;

// The second colour of one of the four entries that allow bold and italic, or -1 for any other entry.
constexpr int SecondColourOf(int index) {
    switch (index) {
        case kColourComments: return kColourCommentsSecond;
        case kColourStrings: return kColourStringsSecond;
        case kColourOperators: return kColourOperatorsSecond;
        case kColourNumbers: return kColourNumbersSecond;
        default: return -1;
    }
}
constexpr bool AllowsStyle(int index) { return SecondColourOf(index) >= 0; }

// Add-ins get this record's address (the shared data record) and read 31 consecutive 32-bit values, and
// the settings file stores it in this order, so it stays a bare array.
struct ColourRecord {
    int32_t values[kColourCount];

    int32_t& operator[](int index) { return values[index]; }
    int32_t operator[](int index) const { return values[index]; }
    int32_t Colour(int index) const { return ColourPart(values[index]); }
    bool Bold(int index) const { return HasStyle(values[index], kStyleBold); }
    bool Italic(int index) const { return HasStyle(values[index], kStyleItalic); }
    void SetBold(int index, bool on) { values[index] = WithStyle(values[index], kStyleBold, on); }
    void SetItalic(int index, bool on) { values[index] = WithStyle(values[index], kStyleItalic, on); }
    void SetColour(int index, int32_t colour) { values[index] = WithColour(values[index], colour); }
};
static_assert(sizeof(ColourRecord) == 124);
inline bool operator==(const ColourRecord& a, const ColourRecord& b) {
    for (size_t i = 0; i < kColourCount; ++i) if (a.values[i] != b.values[i]) return false;
    return true;
}

inline constexpr char kColourDescriptor[] = "4444444444444444444444444444444";
static_assert(sizeof(kColourDescriptor) - 1 == kColourCount);

// One entry of the options dialog's "Colors:" list: 27 entries, indexes 0 to 13 and 18 to 30.
struct ListedColour {
    int index;
    const char* name;
};
inline constexpr ListedColour kListedColours[] = {
    {kColourBack, "Back"},
    {kColourText, "Text"},
    {kColourSelectedBack, "Selected back"},
    {kColourSelectedText, "Selected text"},
    {kColourComments, "Comments"},
    {kColourStrings, "Strings"},
    {kColourOperators, "Operators"},
    {kColourCommentsBack, "Comments back"},
    {kColourActiveLineBack, "Active line back"},
    {kColourIndentMarkers, "Indent markers"},
    {kColourSelectionBar, "Selection bar"},
    {kColourSelectionBarPen, "Selection bar pen"},
    {kColourLineNumbers, "Line numbers"},
    {kColourNumbers, "Numbers & hex"},
    {kColourLineChanged, "Line changed"},
    {kColourSavedLineChange, "Saved line change"},
    {kColourToolsBack, "Tools Back"},
    {kColourToolsText, "Tools Text"},
    {kColourDialogBack, "Dialog Back"},
    {kColourDialogText, "Dialog Text"},
    {kColourCodeCompleteBack, "CodeComplete Back"},
    {kColourCodeCompleteText, "CodeComplete Text"},
    {kColourCodeTipBack, "CodeTip Back"},
    {kColourCodeTipText, "CodeTip Text"},
    {kColourCodeTipApi, "CodeTip Api"},
    {kColourCodeTipSel, "CodeTip Sel"},
    {kColourPropertiesParameters, "Properties parameters"},
};
static_assert(sizeof(kListedColours) / sizeof(kListedColours[0]) == 27);

// Keyword groups C0 to C20; list C21 is the On Hold list, which has no group value and is never coloured.
inline constexpr size_t kKeywordGroupCount = 21;
inline constexpr int kGroupDataTypes = 12;   // also fed by the API files' types
inline constexpr int kGroupApiStruct = 13;
inline constexpr int kGroupApiConst = 14;
inline constexpr int kGroupApiCalls = 15;
inline constexpr int kGroupCustom1 = 16;     // the project's own names on Highlight Update
inline constexpr int kGroupCustom2 = 17;
inline constexpr int kGroupCustom3 = 18;
inline constexpr int kGroupResourceScript = 10;  // its value also goes to the resource editor

// One value per group: colour, bold, italic, inline asm and RC file bits. Kept as a bare array because the
// settings file and the themes store it in this order.
struct KeywordGroups {
    int32_t values[kKeywordGroupCount];

    int32_t& operator[](int group) { return values[group]; }
    int32_t operator[](int group) const { return values[group]; }
    int32_t Colour(int group) const { return ColourPart(values[group]); }
    bool Bold(int group) const { return HasStyle(values[group], kStyleBold); }
    bool Italic(int group) const { return HasStyle(values[group], kStyleItalic); }
    bool InlineAsm(int group) const { return HasStyle(values[group], kKeywordInlineAsm); }
    bool RcFile(int group) const { return HasStyle(values[group], kKeywordRcFile); }
    void SetBold(int group, bool on) { values[group] = WithStyle(values[group], kStyleBold, on); }
    void SetItalic(int group, bool on) { values[group] = WithStyle(values[group], kStyleItalic, on); }
    void SetInlineAsm(int group, bool on) { values[group] = WithStyle(values[group], kKeywordInlineAsm, on); }
    void SetRcFile(int group, bool on) { values[group] = WithStyle(values[group], kKeywordRcFile, on); }
    void SetColour(int group, int32_t colour) { values[group] = WithColour(values[group], colour); }
};
static_assert(sizeof(KeywordGroups) == 84);
inline bool operator==(const KeywordGroups& a, const KeywordGroups& b) {
    for (size_t i = 0; i < kKeywordGroupCount; ++i) if (a.values[i] != b.values[i]) return false;
    return true;
}

inline constexpr char kKeywordGroupDescriptor[] = "444444444444444444444";
static_assert(sizeof(kKeywordGroupDescriptor) - 1 == kKeywordGroupCount);

// The colour dialog's custom colours: stored with 21 values, of which the dialog uses the first 16.
struct CustomColours {
    int32_t values[21];
};
static_assert(sizeof(CustomColours) == 84);
inline constexpr char kCustomColoursDescriptor[] = "444444444444444444444";
inline constexpr size_t kCustomColoursUsed = 16;

// The name the options dialog's "Group:" list shows: "C0" ... "C11", "Data types", "Api struct",
// "Api const", "Api calls", "Custom1" ... "Custom3", "C19", "C20". Empty outside 0 to 20.
std::string KeywordGroupName(int group);

// The built-in records, read from the default settings text so that both always agree.
ColourRecord DefaultColourRecord();
KeywordGroups DefaultKeywordGroups();
CustomColours DefaultCustomColours();

}  // namespace corvane
