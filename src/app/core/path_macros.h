// The folder macros $A, $C, $H and $P of paths and command lines, and how the folders are completed.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The five folders held for the whole run (up to 259 characters each).
struct ProgramFolders {
    std::string app;       // $A: the program's folder, or [Win] AppPath
    std::string compiler;  // $C: [Make] fbcPath
    std::string help;      // $H: [Help] Path
    std::string projects;  // $P: [Project] Path
    std::string include;   // [Include] Path (no macro of its own)
};

inline constexpr size_t kPathMax = 259;  // characters a path buffer holds before its terminator

// Replaces $A, $C, $H and $P (case-sensitive) in one pass; replacements are not scanned again.
// The result is cut to kPathMax characters.
std::string ExpandPathMacros(std::string_view text, const ProgramFolders& folders);

// Completes one folder setting: a leading backslash gets the application folder's drive in front,
// then the macros are expanded.
std::string CompleteFolder(std::string_view setting, const ProgramFolders& folders);

// Reads the four folder settings in the order that lets "$C\inc" expand with the compiler folder
// already known. `read(section, key, default)` returns a setting's text.
template <typename Reader>
void ResolveFolders(ProgramFolders& folders, Reader&& read) {
    folders.projects = CompleteFolder(read("Project", "Path", "\\"), folders);
    folders.compiler = CompleteFolder(read("Make", "fbcPath", ""), folders);
    folders.help = CompleteFolder(read("Help", "Path", ""), folders);
    folders.include = CompleteFolder(read("Include", "Path", ""), folders);
}

}  // namespace corvane
