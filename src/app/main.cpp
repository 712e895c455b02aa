// Process entry of Corvane.exe.
#include <windows.h>

#include "app/startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    try {
        corvane::RunProgram(instance);
    } catch (...) {
        // Nothing may change the exit code, not even a failure no one caught.
    }
    return 0;
}
