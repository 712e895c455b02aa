// The documents' links to the project, the outline and the popups, and their answers when empty.
#include "documents/project_links.h"


#include "app/settings_file.h"

namespace corvane {

// Holds the one table of callbacks that the other functions here consult; they test the project
// state or the pointer first, so an unfilled link gives 0 or does nothing.
DocumentLinks& Links() {
    static DocumentLinks links;
    return links;
}

bool ProjectFileIsOpen() {
    const char* project = ProjectFilePath();
    return project && *project;
}

std::string ProjectFolder() {
    if (!ProjectFileIsOpen()) return {};
    std::string path = ProjectFilePath();
    const size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos) return ".";
    path.resize(cut);
    // For C:\app.prj the cut leaves C:, which names the drive's current folder, so the backslash
    // goes back on to mean the root.
    if (path.empty() || path.back() == ':') path += '\\';
    return path;
}

int FindProjectFileNumber(const char* fullPath) {
    if (!ProjectFileIsOpen() || !Links().findProjectFile || !fullPath) return 0;
    return Links().findProjectFile(fullPath);
}

void RefreshChangedOutlines() {
    if (Links().refreshChangedOutlines) Links().refreshChangedOutlines();
}

void HideCodePopups() {
    if (Links().hideCodePopups) Links().hideCodePopups();
}

}  // namespace corvane
