// The main window's title from the current document and the open project.
#include "app/command_ui.h"

#include "app/command_parts.h"
#include "app/core/window_title.h"
#include "app/program.h"

namespace corvane {

void UpdateWindowTitle(HWND mainWindow) {
    if (!mainWindow) return;
    const bool projectOpen = ProjectIsOpen();
    const char* description = nullptr;
    if (projectOpen && CommandCalls().projectDescription) description = CommandCalls().projectDescription();
    const std::string title = ComposeWindowTitle(Program().currentFile, projectOpen,
                                                 description ? description : "");
    SetWindowTextA(mainWindow, title.c_str());
}

}  // namespace corvane
