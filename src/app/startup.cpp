// Start-up in its fixed order, the message loop and the orderly shut-down. Whatever happens, the process
// ends with exit code 0 (WinMain returns it).
#include "app/startup.h"

#include <ole2.h>

#include <array>
#include <cstring>
#include <string>

#include "addins/addin_manager.h"
#include "app/core/command_line.h"
#include "app/core/settings_location.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_check.h"
#include "app/settings_file.h"
#include "documents/open_document.h"
#include "lang/core/language.h"

namespace corvane {
namespace {

constexpr int kCommandRecentProject1 = 14001;
constexpr size_t kAutoloadProjectOption = 14;  // element of [Edit] EditOpt
constexpr int kTextCouldNotFind = 1;

bool g_dropPendingFiles = false;

std::string ProgramFilePath() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length < sizeof path ? length : 0);
}

// Steps 2 and 3: the rich edit library, then the controls library and its character table.
bool LoadLibraries(ProgramState& program) {
    program.richEdit = LoadLibraryA("riched20.dll");
    program.controls = LoadLibraryA("Corvane.dll");
    if (!program.controls) {
        const std::string text = GetInternalString(kTextCouldNotFind) + " Corvane.dll";
        MessageBoxA(nullptr, text.c_str(), "Corvane", MB_ICONERROR);
        return false;
    }
    using CharTableGetter = const uint8_t*(__stdcall*)();
    const auto getCharTable =
        reinterpret_cast<CharTableGetter>(reinterpret_cast<void*>(GetProcAddress(program.controls, "GetCharTabPtr")));
    program.charTable = getCharTable ? getCharTable() : nullptr;
    return true;
}

// Steps 5 to 7: the settings file beside the program (checked, created or upgraded), then the
// redirection to [Win] AppPath, whose file is taken as it is, and the current folder.
bool PrepareSettings() {
    SettingsLocation location = LocationFromProgramPath(ProgramFilePath());
    Folders().app = location.appFolder;
    SetSettingsFilePath(location.settingsFile.c_str());
    if (CheckSettingsFile(location) == SettingsCheck::End) return false;

    char appPath[MAX_PATH] = {};
    GetPrivateProfileStringA("Win", "AppPath", "", appPath, sizeof appPath, SettingsFilePath());
    location = RedirectLocation(location, appPath);
    Folders().app = location.appFolder;
    SetSettingsFilePath(location.settingsFile.c_str());
    SetCurrentDirectoryA(CurrentDirectoryForm(location.appFolder).c_str());
    return true;
}

// Step 8.
void LoadWindowRecords(ProgramState& program) {
    LoadSettingsArray("Win", "Winpos", kWinposDescriptor, program.winpos.values, 0);
    LoadSettingsArray("Win", "ressize", kRessizeDescriptor, program.ressize.values, 0);
}

// Step 10: with the option on and another instance running, hand it the command line and end here.
bool HandedToRunningInstance(const ProgramState& program, const std::string& arguments) {
    if (!program.winpos.SingleInstance()) return false;
    HWND running = FindWindowA(kMainWindowClass, nullptr);
    if (!running) return false;
    if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
    if (!arguments.empty()) {
        COPYDATASTRUCT data{};
        data.dwData = 0;
        data.cbData = static_cast<DWORD>(arguments.size() + 1);
        data.lpData = const_cast<char*>(arguments.c_str());
        SendMessageA(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
    return true;
}


// The dialog manager sends WM_INITDIALOG only to a dialog that has a dialog procedure; the class
// procedure handles every message itself, so this one has nothing left to do.
INT_PTR CALLBACK MainDialogProc(HWND, UINT, WPARAM, LPARAM) noexcept { return FALSE; }

// Steps 13 and 14.
HWND CreateMainWindow(const ProgramState& program) {
    HWND main =
        CreateDialogParamA(program.instance, MAKEINTRESOURCEA(kMainWindowTemplate), nullptr, MainDialogProc, 0);
    if (!main) return nullptr;
    if (program.winpos.Maximized()) {
        ShowWindow(main, SW_SHOWMAXIMIZED);
        SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
    } else {
        ShowWindow(main, SW_SHOWNORMAL);
    }
    UpdateWindow(main);
    return main;
}

// Step 16: accelerators first, then the tool dialog activated last, then the resource editor's
// companion; only what none of them took is translated and dispatched.
void RunMessageLoop(HWND main, HACCEL accelerators) {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (accelerators && TranslateAcceleratorA(main, accelerators, &msg)) continue;
        if (HWND tool = ActiveModelessDialog(); tool && IsDialogMessageA(tool, &msg)) continue;
        if (HWND companion = ResourceCompanion(); companion && IsDialogMessageA(companion, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Step 17, also when start-up stopped early.
void ShutDown(ProgramState& program, bool oleStarted) {
    if (oleStarted) OleUninitialize();
    UnloadAddins();
    if (program.controls) FreeLibrary(program.controls);
    if (program.richEdit) FreeLibrary(program.richEdit);
    program.controls = nullptr;
    program.richEdit = nullptr;
    program.charTable = nullptr;
}

bool AutoloadProjectOn() {
    std::array<int32_t, 20> options{};
    LoadSettingsArray("Edit", "EditOpt", "44444444444444444444", options.data(), 0);
    return options[kAutoloadProjectOption] != 0;
}

}  // namespace

// Steps 11 and 12.
bool RegisterWindowClasses(HINSTANCE instance) {
    WNDCLASSEXA main{};
    main.cbSize = sizeof main;
    main.style = CS_HREDRAW | CS_VREDRAW;
    main.lpfnWndProc = MainWindowProc;
    main.cbWndExtra = DLGWINDOWEXTRA;
    main.hInstance = instance;
    main.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kMainIcon));
    main.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    main.lpszMenuName = MAKEINTRESOURCEA(kMainMenu);
    main.lpszClassName = kMainWindowClass;
    if (!RegisterClassExA(&main)) return false;

    WNDCLASSEXA frame{};
    frame.cbSize = sizeof frame;
    frame.style = CS_HREDRAW | CS_VREDRAW;
    frame.lpfnWndProc = FullScreenProc;
    frame.hInstance = instance;
    frame.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    frame.lpszClassName = kFullScreenClass;
    return RegisterClassExA(&frame) != 0;
}

void OpenCommandLineFiles(HWND mainWindow, std::string_view text) {
    text = text.substr(0, kCommandLineMax);
    if (CommandLineIsBlank(text)) {
        if (AutoloadProjectOn()) SendMessageA(mainWindow, WM_COMMAND, kCommandRecentProject1, 0);
        return;
    }
    g_dropPendingFiles = false;
    for (const std::string& name : CommandLineFileNames(text)) {
        if (g_dropPendingFiles) break;
        OpenDocument(name.c_str(), 0);
    }
    g_dropPendingFiles = false;
}

void DropPendingCommandLineFiles() { g_dropPendingFiles = true; }

bool ReceiveCommandLine(HWND mainWindow, const COPYDATASTRUCT* data) {
    if (!data || data->dwData != 0 || !data->lpData || data->cbData == 0) return false;
    // The sender's text is read no further than the bytes it declared, terminator or not.
    const char* text = static_cast<const char*>(data->lpData);
    const size_t limit = data->cbData < kCommandLineMax ? data->cbData : kCommandLineMax;
    OpenCommandLineFiles(mainWindow, std::string_view(text, strnlen(text, limit)));
    return true;
}

void RunProgram(HINSTANCE instance) {
    ProgramState& program = Program();
    program.instance = instance;  // step 1; the program name is the constant kProgramName
    if (!LoadLibraries(program)) {
        ShutDown(program, false);
        return;
    }
    program.accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(kAcceleratorTable));
    const bool oleStarted = SUCCEEDED(OleInitialize(nullptr));
    if (PrepareSettings()) {
        LoadWindowRecords(program);
        const std::string arguments = CommandLineArguments(GetCommandLineA());
        if (!HandedToRunningInstance(program, arguments) && RegisterWindowClasses(instance)) {
            if (HWND main = CreateMainWindow(program)) {
                OpenCommandLineFiles(main, arguments);
                RunMessageLoop(main, program.accelerators);
            }
        }
    }
    ShutDown(program, oleStarted);
}

}  // namespace corvane
