// Start-up and shut-down of the program.
#pragma once

#include <windows.h>

namespace corvane {

// Loads the libraries, prepares the settings, creates the main window and runs the message loop.
void RunProgram(HINSTANCE instance);

}  // namespace corvane
