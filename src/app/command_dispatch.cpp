// WM_COMMAND of the main window once the add-ins declined it: the handlers subsystems register, the
// editor-focus rule and the numbers that are not fixed commands.
#include "app/command_ui.h"

#include <string>
#include <vector>

#include "app/command_parts.h"
#include "app/core/dispatch.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "build/build_settings.h"
#include "build/path_options.h"
#include "corvane_controls.h"

namespace corvane {
namespace {

namespace ctl = controls;

struct Registration {
    int first;
    int last;
    CommandHandler handler;
};

bool ExitProgram(HWND mainWindow, int, WPARAM, LPARAM) {
    SendMessageA(mainWindow, WM_CLOSE, 0, 0);
    return true;
}

bool OpenPathOptions(HWND mainWindow, int, WPARAM, LPARAM) {
    ShowPathOptions(CommandDialogOwner(mainWindow));
    return true;
}

// The handlers of subsystems that need no start-up of their own stand first, so that anything
// registered later for the same number is asked before them.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> list = {
        {CMD_EXIT, CMD_EXIT, ExitProgram},
        {CMD_OPTIONS_PATHS, CMD_OPTIONS_PATHS, OpenPathOptions},
    };
    return list;
}

void CallHandlers(HWND mainWindow, int command, WPARAM wp, LPARAM lp) {
    // A copy: a handler may register or unregister others while it runs.
    const std::vector<Registration> list = Registrations();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (command >= it->first && command <= it->last && it->handler(mainWindow, command, wp, lp)) return;
}

// The selector's selection + 1 is the build option; the project keeps its own choice while it is open.
void StoreBuildOption(HWND mainWindow, LPARAM lp) {
    HWND selector = lp ? reinterpret_cast<HWND>(lp) : GetDlgItem(mainWindow, ID_BUILD_OPTION_SELECTOR);
    if (!selector) return;
    const LRESULT selection = SendMessageA(selector, CB_GETCURSEL, 0, 0);
    if (selection < 0) return;  // nothing chosen: keep the stored option rather than write 0
    const std::string value = std::to_string(selection + 1);
    WritePrivateProfileStringA("Make", "Current", value.c_str(), SettingsTarget(ProjectIsOpen() ? 1 : 0));
    LoadBuildSettings();
}

void ApplyToAllBlocks(UINT message) {
    HWND editor = Program().currentEditor;
    if (!editor || !IsWindow(editor)) return;
    SendMessageA(editor, message, 0, 0);
    SendMessageA(editor, EM_SCROLLCARET, 0, 0);
    SendMessageA(editor, ctl::EDM_REPAINT, 0, 0);
}

}  // namespace

void RegisterCommandHandler(int firstCommand, int lastCommand, CommandHandler handler) {
    if (!handler || lastCommand < firstCommand) return;
    Registrations().push_back({firstCommand, lastCommand, handler});
}

void UnregisterCommandHandler(CommandHandler handler) {
    auto& list = Registrations();
    std::erase_if(list, [handler](const Registration& r) { return r.handler == handler; });
}

CommandCallPoints& CommandCalls() {
    static CommandCallPoints calls;
    return calls;
}

bool ProjectIsOpen() {
    const char* path = ProjectFilePath();
    return path && path[0] != '\0';
}

HWND CommandDialogOwner(HWND mainWindow) {
    HWND frame = Program().fullScreenFrame;
    return frame && IsWindow(frame) ? frame : mainWindow;
}

bool EditorFocused() {
    HWND editor = Program().currentEditor;
    HWND focus = GetFocus();
    return editor && focus && GetParent(focus) == editor;
}

HWND ResourceEditorControl(HWND mainWindow) {
    constexpr int kResourceHostId = 1100;  // the host dialog's id among the editors
    constexpr int kResourceControlId = 1301;
    HWND host = Program().currentEditor;
    if (!host || GetWindowLongA(host, GWL_ID) != kResourceHostId) host = GetDlgItem(mainWindow, kResourceHostId);
    return host ? GetDlgItem(host, kResourceControlId) : nullptr;
}

void DispatchCommand(HWND mainWindow, WPARAM wp, LPARAM lp) {
    const CommandDecision decision = RouteCommand(static_cast<uint32_t>(wp), EditorFocused());
    const int command = LOWORD(wp);
    switch (decision.route) {
        case CommandRoute::Ignored:
        case CommandRoute::FocusMissing:
            return;
        case CommandRoute::Fixed:
        case CommandRoute::ToolsItem:
        case CommandRoute::HelpItem:
            CallHandlers(mainWindow, command, wp, lp);
            return;
        case CommandRoute::BuildOption:
            StoreBuildOption(mainWindow, lp);
            return;
        case CommandRoute::ExpandAll:
            ApplyToAllBlocks(ctl::EDM_EXPANDALL);
            return;
        case CommandRoute::CollapseAll:
            ApplyToAllBlocks(ctl::EDM_COLLAPSEALL);
            return;
        case CommandRoute::RecentProject:
            OpenRecentProject(mainWindow, decision.index);
            return;
        case CommandRoute::RecentFile:
            OpenRecentFile(mainWindow, decision.index);
            return;
        case CommandRoute::ResourceItem:
            if (HWND control = ResourceEditorControl(mainWindow))
                SendMessageA(control, ctl::RSM_ADDITEM, static_cast<WPARAM>(decision.index), 1);
            return;
    }
}

}  // namespace corvane
