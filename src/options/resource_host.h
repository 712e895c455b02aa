// The resource editor's host: dialog 1300, a hidden child of the main window that holds the visual
// resource editor control and is shown in place of an editor while a resource script is current.
#pragma once

#include <windows.h>

#include "app/core/winpos.h"

namespace corvane {

inline constexpr int kResourceEditorControl = 1301;

// Creates the host (hidden, with the resource editor's id among the editors) and hands the control
// its pane sizes; null when the template or the control class is missing.
HWND CreateResourceEditorHost(HWND mainWindow, Ressize& paneSizes);

// Has the control write its pane sizes back into the record, before the host is destroyed.
void SaveResourcePaneSizes(HWND host, Ressize& paneSizes);

}  // namespace corvane
