// End-to-end driver for Corvane.exe.
#include "support/app_driver.h"

namespace corvane::test {
namespace {

// Runs a copy of the program as a separate process in its own temporary folder and steers it from
// outside with window messages. Start fills pi_, and the window search, Running, WaitForExit and
// Kill all work from the process handle or id kept there. Until Start succeeds the handle is null,
// Running answers false and WaitForExit answers -1. Input is posted, not sent, so a call returns
// before the program has handled it and a test has to wait for the visible result.
struct EnumState {
    DWORD pid;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindows(HWND hwnd, LPARAM lp) {
    auto* state = reinterpret_cast<EnumState*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    // EnumWindows offers the top-level windows of other processes too, so the owner's process id
    // picks out this program's.
    if (pid == state->pid) state->windows.push_back(hwnd);
    return TRUE;
}

std::string ClassOf(HWND hwnd) {
    char name[256] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// Tries the condition before it looks at the clock, so a bound of 0 still gives one try.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        // The unsigned difference stays right when the tick count wraps: a start of 0xFFFFFFF0 and
        // a present count of 0x10 give 32 ms.
        if (static_cast<int>(GetTickCount() - start) > timeoutMs) return false;
        Sleep(25);
    }
}

}  // namespace

AppDriver::AppDriver(const std::string& exeName, bool withLibrary) : exeName_(exeName) {
    const std::string bin = ExecutableFolder();
    CopyFileA((bin + "\\Corvane.exe").c_str(), Path(exeName).c_str(), FALSE);
    if (withLibrary) CopyFileA((bin + "\\Corvane.dll").c_str(), Path("Corvane.dll").c_str(), FALSE);
}

AppDriver::~AppDriver() {
    // The process must be over before folder_ is destroyed, which happens after this body: Windows
    // does not delete the executable of a running process.
    if (Running()) Kill();
    if (pi_.hProcess) CloseHandle(pi_.hProcess);
    if (pi_.hThread) CloseHandle(pi_.hThread);
}

bool AppDriver::Write(const std::string& relative, const std::string& bytes) const {
    return WriteWholeFile(Path(relative), bytes);
}
std::string AppDriver::Read(const std::string& relative) const { return ReadWholeFile(Path(relative)); }
bool AppDriver::Exists(const std::string& relative) const { return FileExists(Path(relative)); }

bool AppDriver::Start(const std::string& arguments) {
    // The quotes keep a path with spaces together as the first argument.
    std::string commandLine = "\"" + Path(exeName_) + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    if (!CreateProcessA(Path(exeName_).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder().c_str(), &si, &pi_))
        return false;
    // Waits until the program is idle for input, 10 seconds at most. The result is not looked at,
    // so true means only that the process was created.
    WaitForInputIdle(pi_.hProcess, 10000);
    return true;
}

int AppDriver::RunAnotherInstance(const std::string& arguments, int timeoutMs) const {
    std::string commandLine = "\"" + Path(exeName_) + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    // A local record keeps this process apart from pi_, so the other methods go on acting on the
    // first instance.
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(Path(exeName_).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder().c_str(), &si, &pi))
        return -1;
    // Stays -1 after a time-out, because the exit code 1 given to TerminateProcess is not read
    // back.
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(pi.hProcess, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0) {
        GetExitCodeProcess(pi.hProcess, &code);
    } else {
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, 10000);
    }
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return static_cast<int>(code);
}

bool AppDriver::Running() const {
    // A wait of 0 ms only polls: a process handle is signalled once the process has ended, so a
    // time-out means it still runs.
    return pi_.hProcess && WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT;
}

std::vector<HWND> AppDriver::TopLevelWindows() const {
    EnumState state{pi_.dwProcessId, {}};
    EnumWindows(CollectWindows, reinterpret_cast<LPARAM>(&state));
    return state.windows;
}

HWND AppDriver::WaitForWindow(const char* className, const char* title, int timeoutMs) const {
    HWND found = nullptr;
    WaitFor(
        [&] {
            for (HWND w : TopLevelWindows()) {
                if (!IsWindowVisible(w)) continue;
                if (className && ClassOf(w) != className) continue;
                if (title && WindowText(w).find(title) == std::string::npos) continue;
                found = w;
                return true;
            }
            // Ends the wait early when the process is gone; found is still null then, so the
            // caller need not sit out the whole bound.
            return !Running();
        },
        timeoutMs);
    return found;
}

std::optional<AppDriver::Dialog> AppDriver::WaitForDialog(int timeoutMs, const char* caption) const {
    HWND dialog = WaitForWindow("#32770", caption, timeoutMs);
    if (!dialog) return std::nullopt;
    Dialog d;
    d.hwnd = dialog;
    d.caption = WindowText(dialog);
    // A message box keeps its message in the static control 0xFFFF; other dialogs: the first static.
    HWND text = GetDlgItem(dialog, 0xFFFF);
    // Runs only when there is no control 0xFFFF, and passes over statics without text.
    for (HWND child = GetWindow(dialog, GW_CHILD); !text && child; child = GetWindow(child, GW_HWNDNEXT))
        if (ClassOf(child) == "Static" && !WindowText(child).empty()) text = child;
    d.text = WindowText(text);
    return d;
}

void AppDriver::Press(HWND dialog, int buttonId) {
    HWND button = GetDlgItem(dialog, buttonId);
    // A sent message would hold the test for as long as the button's handler runs, for example
    // while it shows another modal dialog.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void AppDriver::Command(int id) const {
    HWND main = WaitForMainWindow(5000);
    if (main) PostMessageA(main, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void AppDriver::Key(HWND target, UINT vk) {
    PostMessageA(target, WM_KEYDOWN, vk, 1);
    // Repeat count 1 with bits 30 and 31 set: the key was down and is now being released.
    PostMessageA(target, WM_KEYUP, vk, 0xC0000001);
}

void AppDriver::Type(HWND target, const std::string& text) {
    // The unsigned type keeps bytes from 0x80 up from being sign-extended: 0xE9 arrives as 0xE9,
    // not as 0xFF...E9.
    for (unsigned char c : text) PostMessageA(target, WM_CHAR, c, 1);
}

int AppDriver::Close(int timeoutMs) {
    // A process that has already ended needs no message; the wait of 0 just fetches its exit code.
    if (!Running()) return WaitForExit(0);
    HWND main = WaitForMainWindow(2000);
    if (main) PostMessageA(main, WM_CLOSE, 0, 0);
    return WaitForExit(timeoutMs);
}

int AppDriver::WaitForExit(int timeoutMs) {
    if (!pi_.hProcess) return -1;
    if (WaitForSingleObject(pi_.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(pi_.hProcess, &code);
    return static_cast<int>(code);
}

void AppDriver::Kill() {
    if (!pi_.hProcess) return;
    TerminateProcess(pi_.hProcess, 1);
    WaitForSingleObject(pi_.hProcess, 10000);
}

}  // namespace corvane::test
