// Translating a dialog when it initialises: its caption and its direct children by the loaded language.
#pragma once

#include <windows.h>

namespace corvane {

// Every dialog calls this first thing on WM_INITDIALOG with its own id (the language section).
void TranslateDialog(HWND dialog, int dialogId);

// The same by a section name: the caption under the section's own name, each direct child under its
// control id. Texts the language lacks stay as the resource has them. Add-ins get it in their function
// table, hence the calling convention.
void __stdcall TranslateWindow(HWND window, const char* section);

}  // namespace corvane
