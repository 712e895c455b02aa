/*
 * Gives every caller the same EditorLibrary, built on first use.
 */
#include "codeedit/editor_library.h"

namespace corvane::controls {

EditorLibrary& SharedEditors() {
    static EditorLibrary library;
    return library;
}

}  // namespace corvane::controls
