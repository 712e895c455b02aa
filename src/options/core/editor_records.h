// Every record that decides how the editors look and behave, as the main window keeps them for the run.
#pragma once

#include <string>

#include "options/core/editor_colours.h"
#include "options/core/editor_fonts.h"
#include "options/core/editor_options.h"
#include "options/core/keyword_lists.h"
#include "options/core/themes.h"

namespace corvane {

struct EditorRecords {
    ColourRecord colours;         // [Win] Colors; add-ins get its address
    KeywordGroups groups;         // [Edit] Colors
    CustomColours customColours;  // [Edit] CustColors
    EditorOptions options;        // [Edit] EditOpt
    FontSetting codeFont;         // [Edit] EditFont
    FontSetting lineNumberFont;   // [Edit] LnrFont
    FontSetting toolFont;         // [Edit] ToolFont
    KeywordLists keywords;        // [Edit] C0 ... C21
    ThemeTable themes;            // [Theme] 1 ... 15, Current
    std::string codeFiles;        // [Edit] CodeFiles

    FontSetting& Font(EditorFontKind kind);
    const FontSetting& Font(EditorFontKind kind) const;
};

// Everything as the default settings text has it (the tools font, which it lacks, built in).
EditorRecords DefaultEditorRecords();

// After loading: what cannot be used takes its built-in value (see RepairEditorOptions, RepairFont,
// RepairCurrentTheme).
void RepairEditorRecords(EditorRecords& records);

}  // namespace corvane
