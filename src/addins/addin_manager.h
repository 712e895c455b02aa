// Loading and unloading the add-in DLLs of the Addins folder, and offering them the program's events.
#pragma once

#include <windows.h>

namespace corvane {

// The events offered to add-ins. An add-in asks for an event by its hook bit, 1 << number.
enum AddinHook : UINT {
    HOOK_COMMAND = 0,
    HOOK_CLOSE = 1,
    HOOK_PROJECTOPENED = 2,
    HOOK_PROJECTCLOSED = 3,
    HOOK_FILEOPEN = 4,
    HOOK_FILECLOSE = 5,
    HOOK_ADDINSLOADED = 6,
    HOOK_MENUREBUILT = 7,
    HOOK_MODIFIED = 8,
    HOOK_BUILDSTART = 9,
    HOOK_BUILDDONE = 10,
    HOOK_TOOLTIP = 11,
    HOOK_RESEDITORCLICK = 12,
    HOOK_REFRESHED = 13,
    HOOK_FILEOPENED = 14,
    HOOK_CLOSEREQUEST = 15,
    HOOK_CONTEXTMENU = 16,
    HOOK_FILESAVED = 17,
    HOOK_EDITORCREATED = 18,
    HOOK_PROJECTFILEREMOVED = 19,
    HOOK_PROJECTFILERENUMBERED = 20,
};

constexpr DWORD HookBit(AddinHook hook) { return DWORD{1} << hook; }

// Offers an event to every loaded add-in that asked for `hookBit`, in load order; answers the first
// nonzero result (the event is then handled), or 0. Add-ins reach it through their function table.
LRESULT __stdcall CallAddins(HWND window, UINT hook, WPARAM wp, LPARAM lp, DWORD hookBit);

// Frees every loaded add-in; called once after the message loop has ended.
void UnloadAddins();

}  // namespace corvane
