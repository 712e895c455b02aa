// Process entry of Corvane.exe.
#include <windows.h>

#include "app/startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    corvane::RunProgram(instance);
    // The process always ends with exit code 0, whatever happened.
    return 0;
}
