// Entry of Corvane.dll: registers the window classes when loaded and exports the character table.
#include "corvane_controls.h"
#include "library/classes.h"
#include "library/core/char_table.h"

using namespace corvane::controls;

namespace {

const char* const kAllClasses[] = {kClassCodeEdit, kClassHexEdit,  kClassProperty,     kClassFileBrowser,
                                   kClassResource, kClassGrid,     kClassCodeComplete, kClassToolTip};

bool RegisterAll(HINSTANCE instance) {
    bool ok = true;
    ok &= RegisterCodeEditClass(instance);
    ok &= RegisterHexEditClass(instance);
    ok &= RegisterPropertyClass(instance);
    ok &= RegisterFileBrowserClass(instance);
    ok &= RegisterResourceClass(instance);
    ok &= RegisterGridClass(instance);
    ok &= RegisterCodeCompleteClass(instance);
    ok &= RegisterToolTipClass(instance);
    return ok;
}

}  // namespace

namespace corvane::controls {
void UnregisterAllClasses(HINSTANCE instance) {
    for (const char* name : kAllClasses) UnregisterClassA(name, instance);
}
}  // namespace corvane::controls

CORVANE_CONTROLS_API uint8_t* __stdcall GetCharTabPtr() { return CharTable(); }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            DisableThreadLibraryCalls(instance);
            ResetCharTable();
            // A library whose classes cannot be registered is of no use: refuse to load.
            return RegisterAll(instance) ? TRUE : FALSE;
        case DLL_PROCESS_DETACH:
            UnregisterAllClasses(instance);
            break;
        default:
            break;
    }
    return TRUE;
}
