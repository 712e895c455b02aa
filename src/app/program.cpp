// The program-wide state and the windows the message loop hands keyboard navigation to.
#include "app/program.h"

namespace corvane {
namespace {

HWND g_activeModelessDialog = nullptr;
HWND g_resourceCompanion = nullptr;

HWND IfStillThere(HWND window) { return window && IsWindow(window) ? window : nullptr; }

}  // namespace

ProgramState& Program() {
    static ProgramState state;
    return state;
}

void SetActiveModelessDialog(HWND dialog) { g_activeModelessDialog = dialog; }

void ForgetModelessDialog(HWND dialog) {
    if (g_activeModelessDialog == dialog) g_activeModelessDialog = nullptr;
}

HWND ActiveModelessDialog() { return IfStillThere(g_activeModelessDialog); }

void SetResourceCompanion(HWND window) { g_resourceCompanion = window; }

HWND ResourceCompanion() { return IfStillThere(g_resourceCompanion); }

}  // namespace corvane
