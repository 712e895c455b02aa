// The main window's title: the program's name, the open project and the current document.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

inline constexpr const char* kMainWindowTitle = "Corvane+";

// `documentPath` is the current document's full path, empty when none is shown.
std::string ComposeWindowTitle(std::string_view documentPath, bool projectOpen,
                               std::string_view projectDescription);

}  // namespace corvane
