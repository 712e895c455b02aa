// Settings records, folders and dialog centring on the Windows profile functions.
#include "app/settings_file.h"

#include <cstring>
#include <string>

#include "app/core/dialog_position.h"
#include "app/core/settings_record.h"

namespace corvane {
namespace {

// Static storage starts zero-filled, so each path reads as an empty string until its setter runs.
// The getters and SettingsTarget hand out these buffers themselves, so a pointer kept by a caller
// shows the next path set.
char g_settingsFile[MAX_PATH];
char g_projectFile[MAX_PATH];

// In the 32-bit program a text field holds the address of the caller's buffer.
class AddressTextFields : public SettingsTextFields {
public:
    // A zero address reads as empty text; any other must point to zero-terminated text, because
    // the view measures its length up to the terminator.
    std::string_view Text(uint32_t ref) const override {
        const char* p = reinterpret_cast<const char*>(static_cast<uintptr_t>(ref));
        return p ? std::string_view(p) : std::string_view();
    }
    // The view carries no terminator of its own, so one is added: the caller's buffer needs
    // text.size() + 1 bytes. A zero address skips the field.
    void SetText(uint32_t ref, std::string_view text) override {
        char* p = reinterpret_cast<char*>(static_cast<uintptr_t>(ref));
        if (!p) return;
        std::memcpy(p, text.data(), text.size());
        p[text.size()] = '\0';
    }
};

// Null becomes an empty path; longer paths are cut to MAX_PATH - 1 = 259 characters, and lstrcpynA
// still terminates them.
void CopyPath(char* dest, const char* src) {
    if (!src) src = "";
    lstrcpynA(dest, src, MAX_PATH);
}

}  // namespace

static_assert(sizeof(void*) == 4, "records hold 4-byte text addresses: build for 32-bit Windows");

void SetSettingsFilePath(const char* path) { CopyPath(g_settingsFile, path); }
const char* SettingsFilePath() { return g_settingsFile; }
void SetProjectFilePath(const char* path) { CopyPath(g_projectFile, path); }
const char* ProjectFilePath() { return g_projectFile; }

const char* SettingsTarget(int projectFileFlag) {
    // The mask drops the higher bytes: 0x101 selects the project file, 0x100 the settings file.
    return (projectFileFlag & 0xFF) ? g_projectFile : g_settingsFile;
}

BOOL __stdcall LoadSettingsArray(const char* section, const char* key, const char* descriptor, void* record,
                                 int projectFileFlag) {
    char value[kSettingsValueBuffer];
    value[0] = '\0';
    GetPrivateProfileStringA(section, key, "", value, sizeof value, SettingsTarget(projectFileFlag));
    // A missing key and an empty value look alike here. The record stays untouched, so defaults
    // the caller put in beforehand survive.
    if (value[0] == '\0') return FALSE;
    AddressTextFields texts;
    ParseSettingsRecord(descriptor ? descriptor : "", value, static_cast<uint8_t*>(record), texts);
    return TRUE;
}

BOOL __stdcall SaveSettingsArray(const char* section, const char* key, const char* descriptor, const void* record,
                                 int projectFileFlag) {
    AddressTextFields texts;
    const std::string value =
        FormatSettingsRecord(descriptor ? descriptor : "", static_cast<const uint8_t*>(record), texts);
    // c_str() is never null, which matters because a null value would delete the key; an empty
    // record is written as an empty value instead.
    return WritePrivateProfileStringA(section, key, value.c_str(), SettingsTarget(projectFileFlag));
}

ProgramFolders& Folders() {
    static ProgramFolders folders;
    return folders;
}

void __stdcall ExpandPathMacros(char* buffer) {
    if (!buffer) return;
    // The result is built in a separate string, so the buffer is not overwritten while it is still
    // being read.
    const std::string expanded = ExpandPathMacros(std::string_view(buffer), Folders());
    std::memcpy(buffer, expanded.c_str(), expanded.size() + 1);
}

void ResolveFolderSettings() {
    // The lookup reads the settings file even with a project open, and yields `def` when the key
    // is missing.
    ResolveFolders(Folders(), [](const char* section, const char* key, const char* def) {
        char text[MAX_PATH];
        GetPrivateProfileStringA(section, key, def, text, sizeof text, g_settingsFile);
        return std::string(text);
    });
}

void __stdcall CenterDialog(HWND window) {
    // GW_OWNER gives the owner, not the parent; an unowned window is centred on the desktop
    // window.
    HWND owner = GetWindow(window, GW_OWNER);
    if (!owner) owner = GetDesktopWindow();
    RECT o, w;
    GetWindowRect(owner, &o);
    GetWindowRect(window, &w);
    const Point p = CenteredPosition({o.left, o.top, o.right, o.bottom}, {w.left, w.top, w.right, w.bottom});
    SetWindowPos(window, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

}  // namespace corvane
