// Settings records and folders over the Windows profile functions: the settings file Corvane.ini and
// the open project's file.
#pragma once

#include <windows.h>

#include "app/core/path_macros.h"

namespace corvane {

// The files the project-file flag chooses between. Set at start-up and when a project opens or closes.
void SetSettingsFilePath(const char* path);
const char* SettingsFilePath();
void SetProjectFilePath(const char* path);  // empty or null: no project open
const char* ProjectFilePath();

// The file selected by a project-file flag (only its low byte counts).
const char* SettingsTarget(int projectFileFlag);

// Records of 1-, 2- and 4-byte integers and 4-byte text-buffer addresses, steered by a descriptor of
// digits. Same arguments and results as the add-in function table hands out.
BOOL __stdcall LoadSettingsArray(const char* section, const char* key, const char* descriptor, void* record,
                                 int projectFileFlag);
BOOL __stdcall SaveSettingsArray(const char* section, const char* key, const char* descriptor, const void* record,
                                 int projectFileFlag);

// The folders held for the whole run.
ProgramFolders& Folders();

// Replaces $A, $C, $H and $P in a buffer of 260 bytes, in place.
void __stdcall ExpandPathMacros(char* buffer);

// Reads and completes the projects, compiler, help and include folders from the settings file.
void ResolveFolderSettings();

// Centres a window over its owner (or the desktop), keeping its size, without repainting.
void __stdcall CenterDialog(HWND window);

}  // namespace corvane
