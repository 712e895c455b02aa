// The main window's title.
#include "app/core/window_title.h"

namespace corvane {

// With project "Demo" open and C:\a.bas shown, the result is "Corvane+ - Demo - [C:\a.bas]".
// Without a project the path follows the dash unbracketed, and with neither the bare program name
// is returned.
std::string ComposeWindowTitle(std::string_view documentPath, bool projectOpen,
                               std::string_view projectDescription) {
    std::string title = kMainWindowTitle;
    const bool document = !documentPath.empty();
    if (!document && !projectOpen) return title;
    title += " - ";
    if (projectOpen) {
        title += projectDescription;
        if (document) {
            title += " - [";
            title += documentPath;
            title += "]";
        }
    } else {
        title += documentPath;
    }
    return title;
}

}  // namespace corvane
