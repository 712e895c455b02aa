// The editor records on the settings file, and the fonts made from them.
#pragma once

#include <windows.h>

#include <cstddef>

#include "options/core/editor_records.h"

namespace corvane {

// The program's records for the whole run. Add-ins are handed the colour record's address, so these live
// in one place and never move.
EditorRecords& ProgramEditorRecords();

// Start-up: the built-in values, then every key the settings file has, then repair of what cannot be
// used. A theme slot without a key is empty; a keyword list without a key takes its built-in words.
void LoadEditorSettings(EditorRecords& records);

// The pieces, for the options dialog: it saves them in its own order on Apply and reads the themes again
// (with kThemeReopenDescriptor) when it opens. Each save answers whether every write succeeded.
bool SaveColourRecords(const EditorRecords& records);  // [Win] Colors, [Edit] Colors, [Edit] CustColors
void LoadKeywordLists(KeywordLists& lists);            // [Edit] C0 ... C21
bool SaveKeywordLists(const KeywordLists& lists);      // each value in double quotes
bool SaveEditorFonts(const EditorRecords& records);    // [Edit] EditFont, LnrFont, ToolFont
bool SaveEditorOptions(const EditorOptions& options);  // [Edit] EditOpt
// Fills each slot from its key (under the given descriptor, over what the slot holds) or empties it when
// the key is missing, and reads [Theme] Current (1 when missing).
void LoadThemes(ThemeTable& table, const char* descriptor = kThemeDescriptor);
// Clears the [Theme] section, then writes Current and every slot with a name.
bool SaveThemes(const ThemeTable& table);
bool SaveCodeFiles(const std::string& codeFiles);      // [Edit] CodeFiles

// Everything above, in the order the options dialog's Apply writes it.
bool SaveEditorSettings(const EditorRecords& records);

// Whether a path is a code file under the program's [Edit] CodeFiles.
bool IsCodeFilePath(const char* path);

// The fonts made from the records. The editors take the first three together, in this order, by address.
struct EditorFonts {
    HFONT code = nullptr;
    HFONT codeItalic = nullptr;
    HFONT lineNumbers = nullptr;
    HFONT tools = nullptr;
};
static_assert(offsetof(EditorFonts, codeItalic) == sizeof(HFONT));
static_assert(offsetof(EditorFonts, lineNumbers) == 2 * sizeof(HFONT));

// CreateFontA with the setting's height, weight, italic flag (or italic regardless), character set and
// face. Should the system refuse it, the built-in font of that kind is made instead.
HFONT CreateEditorFont(const FontSetting& font, EditorFontKind kind, bool italic = false);

// All four fonts; DeleteEditorFonts frees them and empties the handles (safe on empty handles).
EditorFonts CreateEditorFonts(const EditorRecords& records);
void DeleteEditorFonts(EditorFonts& fonts);

// The program's fonts, made at start-up and after Apply (free the old ones first).
EditorFonts& ProgramEditorFonts();

}  // namespace corvane
