// Drives Corvane.exe from a test: a fresh application folder of its own, start, wait for windows,
// commands and keys, message boxes, close, and the files it wrote.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "support/test_windows.h"

namespace corvane::test {

class AppDriver {
public:
    // Copies Corvane.exe (under `exeName`) and Corvane.dll into a new temporary application folder.
    explicit AppDriver(const std::string& exeName = "Corvane.exe", bool withLibrary = true);
    ~AppDriver();  // ends the program if it still runs and removes the folder
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    const std::string& folder() const { return folder_.path(); }
    std::string Path(const std::string& relative) const { return folder_.File(relative); }
    bool Write(const std::string& relative, const std::string& bytes) const;
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

    // Starts the program with the given arguments; the current folder is the application folder.
    bool Start(const std::string& arguments = "");
    bool Running() const;
    DWORD processId() const { return pi_.dwProcessId; }

    // Starts one more instance of the program from the same folder with the given arguments and waits
    // for it to end by itself; answers its exit code, or -1 when it had to be ended after the bound.
    int RunAnotherInstance(const std::string& arguments, int timeoutMs = 20000) const;

    // A visible top-level window of the program's process, of the class (null: any) whose title
    // contains `title` (null: any); waits up to the bound.
    HWND WaitForWindow(const char* className, const char* title = nullptr, int timeoutMs = 20000) const;
    HWND WaitForMainWindow(int timeoutMs = 20000) const { return WaitForWindow("MAINCORVANE", nullptr, timeoutMs); }
    std::vector<HWND> TopLevelWindows() const;

    // A message box or dialog of the program (class #32770) and its texts.
    struct Dialog {
        HWND hwnd = nullptr;
        std::string caption;
        std::string text;  // the message box's message, or the first static text of a dialog
    };
    std::optional<Dialog> WaitForDialog(int timeoutMs = 20000, const char* caption = nullptr) const;
    // Presses a dialog's button (IDOK, IDCANCEL, IDYES, ...).
    static void Press(HWND dialog, int buttonId);

    // Posts WM_COMMAND with a command number to the main window.
    void Command(int id) const;
    // Presses a key on a window of the program (posted WM_KEYDOWN/WM_CHAR/WM_KEYUP; no modifiers).
    static void Key(HWND target, UINT vk);
    static void Type(HWND target, const std::string& text);

    // Asks the main window to close and waits for the process to end; answers its exit code or -1.
    int Close(int timeoutMs = 20000);
    // Waits for the process to end by itself; answers its exit code or -1 on time-out.
    int WaitForExit(int timeoutMs = 20000);
    void Kill();

private:
    TempFolder folder_;
    std::string exeName_;
    PROCESS_INFORMATION pi_{};
};

}  // namespace corvane::test
