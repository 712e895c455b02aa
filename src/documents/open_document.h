// The single entry point by which the shell, the command line, projects and add-ins open a file.
#pragma once

namespace corvane {

// Opens the file in an editor of its kind (a hex editor when asHex is nonzero, only its low byte
// counts), or activates the tab that already holds it.
void OpenDocument(const char* path, int asHex = 0);

}  // namespace corvane
