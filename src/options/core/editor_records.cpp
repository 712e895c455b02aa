// The editor records together: defaults and repair after loading.
#include "options/core/editor_records.h"

#include "options/core/code_files.h"

namespace corvane {

// Gathers the built-in values of the separate records into one EditorRecords and repairs such a
// set in place after loading. Both steps walk kEditorFontKinds and reach the members through
// Font(), which ties each kind to its member. Repair covers the options, the three fonts and the
// current theme number; colours, keyword lists and code files stay as loaded.
FontSetting& EditorRecords::Font(EditorFontKind kind) {
    switch (kind) {
        case EditorFontKind::LineNumbers: return lineNumberFont;
        case EditorFontKind::Tools: return toolFont;
        case EditorFontKind::Code: break;
    }
    return codeFont;
}

const FontSetting& EditorRecords::Font(EditorFontKind kind) const {
    // Reuses the switch above; nothing is written, and the result is const again for the caller.
    return const_cast<EditorRecords*>(this)->Font(kind);
}

EditorRecords DefaultEditorRecords() {
    EditorRecords records{};
    records.colours = DefaultColourRecord();
    records.groups = DefaultKeywordGroups();
    records.customColours = DefaultCustomColours();
    records.options = DefaultEditorOptions();
    for (EditorFontKind kind : kEditorFontKinds) records.Font(kind) = DefaultFont(kind);
    records.keywords = DefaultKeywordLists();
    records.themes = DefaultThemes();
    records.codeFiles = DefaultCodeFiles();
    return records;
}

void RepairEditorRecords(EditorRecords& records) {
    RepairEditorOptions(records.options);
    for (EditorFontKind kind : kEditorFontKinds) RepairFont(records.Font(kind), kind);
    records.themes.current = RepairCurrentTheme(records.themes.current);
}

}  // namespace corvane
