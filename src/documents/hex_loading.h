// Filling a hex editor straight from its file: a big binary is never held twice while it opens, once
// read whole and once again in the editor's own storage.
#pragma once

#include <windows.h>

#include "documents/file_io.h"

namespace corvane {

// A file opened for streaming into a hex editor. `read` tells a missing file from an unreadable or too
// large one as a whole-file read would (its bytes stay empty); the handle is open only while it is Ok.
class HexSource {
public:
    explicit HexSource(const char* path);
    ~HexSource();
    HexSource(const HexSource&) = delete;
    HexSource& operator=(const HexSource&) = delete;

    const DocumentRead& read() const { return read_; }

    // Streams the file into the editor in place of its bytes (modified state and change marks reset);
    // on failure the editor keeps the bytes it had and read() says why. Once only.
    bool StreamInto(HWND editor);

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
    DocumentRead read_;
};

// Both steps at once, for a reload.
DocumentRead StreamFileIntoHexEditor(HWND editor, const char* path);

}  // namespace corvane
