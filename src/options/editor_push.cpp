// Pushing the editor records into the controls library's windows.
#include "options/editor_push.h"

#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/command_ui.h"
#include "app/core/commands.h"
#include "app/core/settings_record.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "corvane_controls.h"
#include "documents/editor_windows.h"
#include "options/core/editor_feed.h"
#include "options/core/shared_editor_settings.h"
#include "options/editor_settings.h"
#include "options/resource_host.h"

namespace corvane {
namespace {

using namespace controls;

// An API entry's text is its name and a second text, each zero-terminated; no entry the property pane
// holds comes near this, so a text without its zero is never read beyond it.
constexpr size_t kEntryTextMax = 20480;
// What the current editor is asked to repaint with after its keywords changed.
constexpr LPARAM kRepaintRecolour = 1;

HWND Child(HWND main, int id) { return main ? GetDlgItem(main, id) : nullptr; }

void SendKeywords(HWND outputPane, const KeywordPush& push) {
    SendMessageA(outputPane, EDM_SETKEYWORDS, static_cast<WPARAM>(static_cast<uint32_t>(push.groupValue)),
                 reinterpret_cast<LPARAM>(push.words.c_str()));
}

// Every entry of the property pane in the given categories, in the pane's order: its name and, when
// asked for, the text after the name's zero.
template <typename Visit>
void WalkEntries(HWND propertyPane, const char* letters, bool withSecondText, Visit visit) {
    if (!propertyPane) return;
    const WPARAM categories = reinterpret_cast<WPARAM>(letters);
    const LPARAM everyName = reinterpret_cast<LPARAM>("");
    auto entry = reinterpret_cast<const char*>(SendMessageA(propertyPane, PRM_FINDFIRST, categories, everyName));
    while (entry) {
        if (const void* zero = std::memchr(entry, '\0', kEntryTextMax)) {
            const auto* end = static_cast<const char*>(zero);
            std::string_view second;
            if (withSecondText)
                if (const void* secondZero = std::memchr(end + 1, '\0', kEntryTextMax))
                    second = std::string_view(end + 1, static_cast<const char*>(secondZero) - (end + 1));
            visit(std::string_view(entry, end - entry), second);
        }
        entry = reinterpret_cast<const char*>(SendMessageA(propertyPane, PRM_FINDNEXT, categories, everyName));
    }
}

// The block table as the library takes it: text addresses that stay valid while the row is sent (the
// library keeps its own copy).
void SendBlockRows(HWND outputPane, const std::vector<BlockRowSetting>& rows) {
    // The library appends rows; emptying first keeps one table when the settings are sent again.
    SendMessageA(outputPane, EDM_SETBLOCKDEF, 0, 0);
    auto text = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
    for (const BlockRowSetting& row : rows) {
        EditBlockDef def{text(row.start), text(row.end), text(row.middle1), text(row.middle2),
                         static_cast<uint32_t>(row.flags)};
        SendMessageA(outputPane, EDM_SETBLOCKDEF, 0, reinterpret_cast<LPARAM>(&def));
    }
}

// [Block] 0 to 39 of the settings file; a file without any row gets the built-in table, since an
// editor without block rows could neither fold nor mark a single block.
std::vector<BlockRowSetting> LoadBlockRows() {
    std::vector<BlockRowSetting> rows;
    for (int key = 0; key < kBlockRowKeys; ++key) {
        char value[kSettingsValueBuffer] = {};
        GetPrivateProfileStringA("Block", std::to_string(key).c_str(), "", value, sizeof value, SettingsFilePath());
        BlockRowSetting row;
        if (ParseBlockRow(value, row)) rows.push_back(std::move(row));
    }
    if (rows.empty()) rows = DefaultBlockRows();
    return rows;
}

void RepaintCurrentEditor() {
    HWND editor = Program().currentEditor;
    const int id = EditorKindId(editor);
    if (id == kCodeEditorId || id == kTextEditorId) SendMessageA(editor, EDM_REPAINT, 0, kRepaintRecolour);
}

bool OnHighlightCommand(HWND main, int command, WPARAM, LPARAM) {
    switch (command) {
        case CMD_HIGHLIGHT_UPDATE: HighlightUpdate(main); return true;
        case CMD_HIGHLIGHT_RESET: HighlightReset(main); return true;
        default: return false;
    }
}

// The commands are there from the first window on, as the records are.
const bool g_registered = (RegisterCommandHandler(CMD_HIGHLIGHT_UPDATE, CMD_HIGHLIGHT_RESET, OnHighlightCommand), true);

}  // namespace

void SendLibraryEditorSettings(HWND outputPane) {
    if (!outputPane) return;
    for (const CharacterClass& c : kSharedCharacterClasses)
        SendMessageA(outputPane, EDM_SETCHARCLASS, static_cast<WPARAM>(static_cast<unsigned char>(c.character)), c.cls);
    SendMessageA(outputPane, EDM_SETCOMMENTBLOCK, reinterpret_cast<WPARAM>(kBlockCommentOpen),
                 reinterpret_cast<LPARAM>(kBlockCommentClose));
    SendBlockRows(outputPane, LoadBlockRows());
    SendBracketSet(outputPane);
}

void SendBracketSet(HWND outputPane) {
    if (!outputPane) return;
    SendMessageA(outputPane, EDM_MATCHBRACKETS, 0,
                 reinterpret_cast<LPARAM>(BraceMatchingSet(ProgramEditorRecords().options)));
}

void ApplyPaneColours(HWND main) {
    if (!main) return;
    const ColourRecord& colours = ProgramEditorRecords().colours;
    const PaneColours panes = PaneColoursOf(colours);
    if (HWND tree = Child(main, IDC_PROJECTPANE)) {
        SendMessageA(tree, TVM_SETBKCOLOR, 0, panes.treeBack);
        SendMessageA(tree, TVM_SETTEXTCOLOR, 0, panes.treeText);
    }
    if (HWND browser = Child(main, IDC_FILEBROWSER)) {
        SendMessageA(browser, FBM_SETBACKCOLOR, 0, panes.back);
        SendMessageA(browser, FBM_SETTEXTCOLOR, 0, panes.text);
    }
    if (HWND property = Child(main, IDC_PROPERTY)) {
        SendMessageA(property, PRM_SETBACKCOLOR, 0, panes.back);
        SendMessageA(property, PRM_SETTEXTCOLOR, 0, panes.text);
        SendMessageA(property, PRM_SETPARAMCOLOR, 0, panes.parameters);
    }
    // The bottom panes keep the output pane's own colours but for back and text.
    if (HWND output = Child(main, IDC_OUTPUT)) {
        EditorColours record{};
        SendMessageA(output, EDM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&record));
        record = ToolEditorColours(record, colours);
        for (int id : {IDC_OUTPUT, IDC_IMMEDIATE, IDC_REGISTERS_REG, IDC_REGISTERS_FPU, IDC_REGISTERS_MMX})
            if (HWND pane = Child(main, id)) SendMessageA(pane, EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&record));
    }
    MainWindowState& state = MainWindow();
    if (HWND resource = state.resourceHost ? GetDlgItem(state.resourceHost, kResourceEditorControl) : nullptr) {
        const TwoColours two = ResourceEditorColours(colours);
        ResourceColors record{static_cast<uint32_t>(two.back), static_cast<uint32_t>(two.text)};
        SendMessageA(resource, RSM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&record));
    }
    if (state.codeComplete) {
        const TwoColours two = CodeCompleteColours(colours);
        CompletionColors record{static_cast<uint32_t>(two.back), static_cast<uint32_t>(two.text)};
        SendMessageA(state.codeComplete, CLM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&record));
    }
    if (state.codeTip) {
        const CodeTipColours tip = CodeTipColoursOf(colours);
        CodeTipColors record{static_cast<uint32_t>(tip.back), static_cast<uint32_t>(tip.text),
                             static_cast<uint32_t>(tip.api), static_cast<uint32_t>(tip.selected)};
        SendMessageA(state.codeTip, CTM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&record));
    }
}

void ApplyKeywordGroups(HWND main) {
    HWND output = Child(main, IDC_OUTPUT);
    if (!output) return;
    EditorRecords& records = ProgramEditorRecords();
    // The lists are read from the file each time: Apply and add-ins write them there.
    LoadKeywordLists(records.keywords);
    SendMessageA(output, EDM_SETKEYWORDS, 0, 0);
    for (const KeywordPush& push : KeywordGroupFeed(records.groups, records.keywords)) SendKeywords(output, push);
    MainWindowState& state = MainWindow();
    if (HWND resource = state.resourceHost ? GetDlgItem(state.resourceHost, kResourceEditorControl) : nullptr) {
        const int32_t value = ResourceEditorKeywordValue(records.groups);
        SendMessageA(resource, RSM_SETKEYWORDCOLOR, static_cast<WPARAM>(static_cast<uint32_t>(value)), value);
    }
}

void ApplyApiWords(HWND main) {
    HWND output = Child(main, IDC_OUTPUT);
    HWND property = Child(main, IDC_PROPERTY);
    if (!output || !property) return;
    const KeywordGroups& groups = ProgramEditorRecords().groups;
    for (const char* letter : {"T", "S", "W", "A", "P"}) {
        WalkEntries(property, letter, letter[0] == 'A', [&](std::string_view name, std::string_view second) {
            if (auto push = ApiWordFeed(letter[0], name, second, groups)) SendKeywords(output, *push);
        });
    }
}

void HighlightUpdate(HWND main) {
    HWND output = Child(main, IDC_OUTPUT);
    HWND property = Child(main, IDC_PROPERTY);
    if (output && property) {
        const KeywordGroups& groups = ProgramEditorRecords().groups;
        for (const char* letter : {"s", "c", "d", "p"}) {
            WalkEntries(property, letter, false, [&](std::string_view name, std::string_view) {
                if (auto push = ProjectNameFeed(letter[0], name, groups)) SendKeywords(output, *push);
            });
        }
    }
    RepaintCurrentEditor();
}

void HighlightReset(HWND main) {
    ApplyKeywordGroups(main);
    ApplyApiWords(main);
    RepaintCurrentEditor();
}

void ApplyEditorRecordsEverywhere(HWND main) {
    ApplyPaneColours(main);
    ApplyKeywordGroups(main);
    ApplyApiWords(main);
    SendBracketSet(Child(main, IDC_OUTPUT));
    ApplyEditorSettingsToAll();
}

}  // namespace corvane
