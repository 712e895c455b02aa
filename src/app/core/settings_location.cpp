// Derives the settings file's location from the program file and the redirection setting.
#include "app/core/settings_location.h"

namespace corvane {

// Works out where the settings live by cutting up path text, without touching the disk. The
// program path gives the first location, and RedirectLocation then returns a changed copy of it
// once the redirection setting is known.
SettingsLocation LocationFromProgramPath(std::string_view programPath) {
    SettingsLocation location;
    const size_t slash = programPath.find_last_of("\\/");
    location.appFolder = std::string(slash == std::string_view::npos ? std::string_view() : programPath.substr(0, slash));
    // The dot stays in the stem, so only the extension's letters are exchanged. A path shorter
    // than three characters leaves just "ini".
    const std::string_view stem = programPath.size() >= 3 ? programPath.substr(0, programPath.size() - 3) : std::string_view();
    location.settingsFile = std::string(stem) + "ini";
    location.backupFile = location.appFolder + "\\CorvaneOld.ini";
    return location;
}

SettingsLocation RedirectLocation(const SettingsLocation& location, std::string_view appPath) {
    while (appPath.size() > 1 && (appPath.back() == '\\' || appPath.back() == '/')) appPath.remove_suffix(1);
    // An empty setting changes nothing. "D:\" has been trimmed to "D:" by now, while a lone "\" is
    // kept by the size test and counts as a folder.
    if (appPath.empty()) return location;
    SettingsLocation redirected = location;
    redirected.appFolder = std::string(appPath);
    redirected.settingsFile = redirected.appFolder + "\\Corvane.ini";
    return redirected;
}

std::string CurrentDirectoryForm(std::string_view folder) {
    std::string form(folder);
    if (form.size() == 2 && form[1] == ':') form += '\\';
    return form;
}

}  // namespace corvane
