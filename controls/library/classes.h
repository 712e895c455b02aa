// Registration of every window class the library offers; each class's folder provides its function.
#pragma once

#include <windows.h>

namespace corvane::controls {

bool RegisterCodeEditClass(HINSTANCE instance);
bool RegisterHexEditClass(HINSTANCE instance);
bool RegisterPropertyClass(HINSTANCE instance);
bool RegisterFileBrowserClass(HINSTANCE instance);
bool RegisterResourceClass(HINSTANCE instance);
bool RegisterGridClass(HINSTANCE instance);
bool RegisterCodeCompleteClass(HINSTANCE instance);
bool RegisterToolTipClass(HINSTANCE instance);

void UnregisterAllClasses(HINSTANCE instance);

}  // namespace corvane::controls
