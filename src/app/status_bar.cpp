// The status bar: caret position, insert mode, a part for add-ins, and the procedure around the caret.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "app/core/layout.h"
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"
#include "app/subsystem_calls.h"
#include "corvane_controls.h"

namespace corvane {
namespace {

enum StatusPart : int { kPartCaret = 0, kPartMode = 1, kPartAddins = 2, kPartProcedure = 3 };

void SetPart(HWND status, int part, const char* text) {
    SendMessageA(status, SB_SETTEXTA, part, reinterpret_cast<LPARAM>(text));
}

}  // namespace

void SetUpStatusBar(HWND main) {
    HWND status = GetDlgItem(main, IDC_STATUSBAR);
    if (!status) return;
    int edges[kStatusBarPartEdges.size()];
    for (size_t i = 0; i < kStatusBarPartEdges.size(); ++i) edges[i] = kStatusBarPartEdges[i];
    SendMessageA(status, SB_SETPARTS, kStatusBarPartEdges.size(), reinterpret_cast<LPARAM>(edges));
}

void UpdateStatusBar() {
    const ProgramState& program = Program();
    HWND main = program.mainWindow;
    HWND editor = program.currentEditor;
    HWND status = main ? GetDlgItem(main, IDC_STATUSBAR) : nullptr;
    if (!status || !editor) return;
    const MainWindowState& state = MainWindow();
    char caret[64];
    std::snprintf(caret, sizeof caret, "Line: %d Pos: %d", state.caretLine + 1, state.caretColumn + 1);
    SetPart(status, kPartCaret, caret);
    // The code, text and hex editors report their overwrite mode alike; the resource editor has none.
    const int id = GetDlgCtrlID(editor);
    const bool typed = id == kCodeEditorId || id == kTextEditorId || id == kHexEditorId;
    const auto mode = typed ? static_cast<uint32_t>(SendMessageA(editor, controls::EDM_GETMODE, 0, 0)) : 0u;
    SetPart(status, kPartMode, (mode & controls::kModeOverwrite) ? "" : "  INS");
    SetPart(status, kPartProcedure, ProcedureAtLine(editor, state.caretLine).c_str());
}

}  // namespace corvane
