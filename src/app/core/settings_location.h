// Where the settings file, its backup and the application folder are, from the program file's path
// and from [Win] AppPath.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

struct SettingsLocation {
    std::string appFolder;     // $A: no trailing backslash
    std::string settingsFile;  // the file every settings read and write goes to
    std::string backupFile;    // the copy an upgrade or replacement leaves behind
};

// From the program file's full path: the folder it lies in, the same path with its last three
// characters replaced by "ini" (X:\Dir\Other.exe gives X:\Dir\Other.ini), and CorvaneOld.ini beside it.
SettingsLocation LocationFromProgramPath(std::string_view programPath);

// After [Win] AppPath has been read: a non-empty folder becomes the application folder and its
// Corvane.ini the settings file; the backup file stays where it was. Trailing backslashes of the
// folder are dropped, so that $A never ends in one.
SettingsLocation RedirectLocation(const SettingsLocation& location, std::string_view appPath);

// The form of a folder that SetCurrentDirectory understands as that folder: a bare drive "X:" would
// name the drive's current folder, so it becomes "X:\".
std::string CurrentDirectoryForm(std::string_view folder);

}  // namespace corvane
