// The recent files and recent projects: kept in the settings file, shown in the File menu, opened
// from there.
#include "app/command_ui.h"

#include <array>
#include <string>
#include <vector>

#include "addins/addin_manager.h"
#include "app/command_parts.h"
#include "app/core/commands.h"
#include "app/core/recent_list.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "documents/open_document.h"

namespace corvane {
namespace {

// Keeps two lists, files and projects, each tied to its section of the settings file and its own
// range of menu commands. At start-up BuildRecentMenus reads both and fills their menus; later an
// accepted addition rewrites the section and rebuilds the menu items. Either way the add-ins are
// told that the menus changed. Choosing an entry turns its number into a path and opens it, for a
// project after closing what is open.
struct RecentPlace {
    const char* section;
    RecentList list;
};

// This and Projects hand out the one shared object. Take it by reference, since MenuOf recognises
// the files list by its address and would treat a copy as the projects list.
RecentPlace& Files() {
    static RecentPlace place{"MruFile", RecentList(kRecentFileBase, kRecentFileCount)};
    return place;
}

RecentPlace& Projects() {
    static RecentPlace place{"MruProject", RecentList(kRecentProjectBase, kRecentProjectCount)};
    return place;
}

// Recent files have their own submenu; recent projects end the File menu.
HMENU MenuOf(HWND mainWindow, const RecentPlace& place) {
    HMENU bar = GetMenu(mainWindow);
    return &place == &Files() ? FindSubmenu(bar, POPUP_RECENT_FILES) : FindSubmenu(bar, POPUP_FILE);
}

std::string KeyName(int k) { return std::to_string(k); }

// Deletes by command id, so the other items of the File menu stay. All ids up to the capacity are
// tried because the menu may hold more items than the list now has; deleting an absent one merely
// fails.
void RemoveItems(HMENU menu, const RecentList& list) {
    for (int k = 1; k <= list.Capacity(); ++k) DeleteMenu(menu, list.Base() + k, MF_BYCOMMAND);
}

// Adds at the end of the menu, so RemoveItems must run first or the entries would appear twice.
void AppendItems(HMENU menu, const RecentList& list) {
    for (const RecentMenuItem& item : list.MenuItems()) AppendMenuA(menu, MF_STRING, item.command, item.text.c_str());
}

void MenusRebuilt(HWND mainWindow) { CallAddins(mainWindow, HOOK_MENUREBUILT, 0, 0, HookBit(HOOK_MENUREBUILT)); }

void Load(HWND mainWindow, RecentPlace& place) {
    std::vector<std::string> values;
    for (int k = 1; k <= place.list.Capacity(); ++k) {
        // One byte more than the longest entry leaves room for the terminator; a longer value is
        // cut to kRecentEntryMax characters.
        std::array<char, kRecentEntryMax + 1> value{};
        GetPrivateProfileStringA(place.section, KeyName(k).c_str(), "", value.data(), value.size(), SettingsFilePath());
        // A missing key is added as an empty string, so the value of key k stays at index k - 1.
        values.emplace_back(value.data());
    }
    // The callback tells the list whether a path still exists. The name is copied because a
    // string_view need not end in a zero, which the file function requires.
    place.list.Load(values, [](std::string_view path) {
        const std::string name(path);
        return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
    });
    if (HMENU menu = MenuOf(mainWindow, place)) {
        RemoveItems(menu, place.list);
        AppendItems(menu, place.list);
    }
    MenusRebuilt(mainWindow);
}

// When the list refuses the entry, nothing is written, the menu stays and the add-ins are not
// called.
void Add(HWND mainWindow, RecentPlace& place, std::string_view name, std::string_view path) {
    if (!place.list.Add(name, path)) return;
    // Every key is written, so that the file holds the list as it is shown, without gaps or copies.
    for (int k = 1; k <= place.list.Capacity(); ++k)
        WritePrivateProfileStringA(place.section, KeyName(k).c_str(), place.list.Entry(k).c_str(), SettingsFilePath());
    if (HMENU menu = MenuOf(mainWindow, place)) {
        RemoveItems(menu, place.list);
        AppendItems(menu, place.list);
    }
    MenusRebuilt(mainWindow);
}

// The path of entry k, copied: opening it adds to the same list, which moves the entries.
std::string PathOf(const RecentPlace& place, int k) {
    // The list is asked by menu command, not by position: entry 2 is looked up as Base() + 2, the
    // id that RemoveItems uses for it.
    return std::string(place.list.PathForCommand(static_cast<uint32_t>(place.list.Base() + k)));
}

}  // namespace

// Each load calls the add-ins' hook, so they hear of two rebuilds here, the first before the files
// list is read.
void BuildRecentMenus(HWND mainWindow) {
    Load(mainWindow, Projects());
    Load(mainWindow, Files());
}

void AddRecentFile(HWND mainWindow, const std::string& path) {
    Add(mainWindow, Files(), RecentFileName(path), path);
}

void AddRecentProject(HWND mainWindow, const std::string& description, const std::string& path) {
    Add(mainWindow, Projects(), description, path);
}

// A number without an entry gives an empty path, and nothing is opened.
void OpenRecentFile(HWND, int k) {
    const std::string path = PathOf(Files(), k);
    if (!path.empty()) OpenDocument(path.c_str(), 0);
}

// The path is fetched before anything is closed, so an empty entry leaves the present work
// untouched. An open project is closed through closeProject, otherwise all documents are closed;
// if either call answers false, the new project is not opened. A call point that is not set is
// skipped and does not stop the rest.
void OpenRecentProject(HWND mainWindow, int k) {
    const std::string path = PathOf(Projects(), k);
    if (path.empty()) return;
    const CommandCallPoints& calls = CommandCalls();
    if (ProjectIsOpen()) {
        if (calls.closeProject && !calls.closeProject(mainWindow)) return;
    } else if (calls.closeAllDocuments && !calls.closeAllDocuments(mainWindow)) {
        return;
    }
    if (calls.openProject) calls.openProject(mainWindow, path.c_str());
}

}  // namespace corvane
