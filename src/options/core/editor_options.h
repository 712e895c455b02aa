// The editor options record [Edit] EditOpt: tab size, backups, case conversion and the editing switches.
#pragma once

#include <cstdint>

namespace corvane {

// Case conversion of a line the caret leaves (element 9).
enum CaseConvertMode : int32_t {
    kCaseNone = 0,
    kCaseMixed = 1,
    kCaseLower = 2,
    kCaseUpper = 3,
};

inline constexpr int32_t kTabSizeMin = 1;
inline constexpr int32_t kTabSizeMax = 20;
inline constexpr int32_t kBackupsMin = 0;
inline constexpr int32_t kBackupsMax = 9;

// The settings file stores the twenty values in this order and other parts read them by element, so the
// record stays a bare array; the accessors only name the elements. Switches count as on when nonzero.
struct EditorOptions {
    int32_t values[20];

    int32_t& TabSize() { return values[0]; }  // 1 to 20
    int32_t TabSize() const { return values[0]; }
    int32_t& ExpandTabs() { return values[1]; }
    int32_t ExpandTabs() const { return values[1]; }
    int32_t& HighlightActiveLine() { return values[2]; }
    int32_t HighlightActiveLine() const { return values[2]; }
    int32_t& AutoIndent() { return values[3]; }
    int32_t AutoIndent() const { return values[3]; }
    int32_t& HighlightComments() { return values[4]; }
    int32_t HighlightComments() const { return values[4]; }
    int32_t& LineNumbers() { return values[5]; }
    int32_t LineNumbers() const { return values[5]; }
    int32_t& Backups() { return values[6]; }  // backup generations, 0 to 9
    int32_t Backups() const { return values[6]; }
    int32_t& BraceMatching() { return values[7]; }
    int32_t BraceMatching() const { return values[7]; }
    int32_t& AutoBrace() { return values[8]; }
    int32_t AutoBrace() const { return values[8]; }
    int32_t& CaseConvert() { return values[9]; }  // a CaseConvertMode
    int32_t CaseConvert() const { return values[9]; }
    int32_t& BlockComplete() { return values[10]; }
    int32_t BlockComplete() const { return values[10]; }
    int32_t& SmartIndent() { return values[11]; }
    int32_t SmartIndent() const { return values[11]; }
    int32_t& CodeComplete() { return values[12]; }
    int32_t CodeComplete() const { return values[12]; }
    int32_t& SaveOnMake() { return values[13]; }
    int32_t SaveOnMake() const { return values[13]; }
    int32_t& AutoloadProject() { return values[14]; }
    int32_t AutoloadProject() const { return values[14]; }
    int32_t& CompleteListAutoSize() { return values[15]; }
    int32_t CompleteListAutoSize() const { return values[15]; }
    int32_t& CompleteIncludeNames() { return values[16]; }  // names after #include and #inclib
    int32_t CompleteIncludeNames() const { return values[16]; }
    int32_t& CloseOnLocks() { return values[17]; }
    int32_t CloseOnLocks() const { return values[17]; }
    int32_t& CodeTooltip() { return values[18]; }
    int32_t CodeTooltip() const { return values[18]; }
    int32_t& SmartMaths() { return values[19]; }
    int32_t SmartMaths() const { return values[19]; }
};
static_assert(sizeof(EditorOptions) == 80);
inline bool operator==(const EditorOptions& a, const EditorOptions& b) {
    for (int i = 0; i < 20; ++i) if (a.values[i] != b.values[i]) return false;
    return true;
}

inline constexpr char kEditorOptionsDescriptor[] = "44444444444444444444";

// The built-in record, read from the default settings text.
EditorOptions DefaultEditorOptions();

// A tab size, backup count or case mode outside its range cannot have come from the options dialog: such
// an element takes its built-in value, so an editor never gets a tab size of 0 or a hundred backups.
void RepairEditorOptions(EditorOptions& options);

}  // namespace corvane
