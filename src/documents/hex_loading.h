// Filling a hex editor straight from its file: a big binary is never held twice while it opens, once
// read whole and once again in the editor's own storage.
#pragma once

#include <windows.h>

#include "documents/file_io.h"

namespace corvane {

// Streams the file into the hex editor in place of its bytes (modified state and change marks reset).
// The answer tells a missing file from an unreadable or too large one as a whole-file read would; its
// bytes stay empty. On any failure the editor keeps the bytes it had.
DocumentRead StreamFileIntoHexEditor(HWND editor, const char* path);

}  // namespace corvane
