// Helpers for tests that need real windows: a host window, controls created in-process, message
// pumping with a bound, and window texts.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane::test {

// Loads Corvane.dll from the tests' folder once (so its classes are registered) and answers its handle.
HMODULE ControlsLibrary();

// A visible top-level window to parent controls; destroyed with the object.
class HostWindow {
public:
    explicit HostWindow(int width = 800, int height = 600);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    HWND hwnd() const { return hwnd_; }
    // Creates a child control of the given class filling the host's client area.
    HWND CreateControl(const char* className, int id, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0);
    // The WM_NOTIFY and WM_COMMAND messages the host received, newest last.
    struct Received { UINT msg; WPARAM wp; std::string notifyBytes; };
    const std::vector<Received>& received() const;
    void ClearReceived();

private:
    HWND hwnd_ = nullptr;
};

// Handles the messages waiting for this thread.
void PumpMessages();

// Pumps messages until the condition holds or the bound passes; answers whether it held.
bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// The text of any window, also of another process's (WM_GETTEXT is marshalled).
std::string WindowText(HWND hwnd);

// A fresh empty folder below the temporary folder, removed with everything in it by the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// Whole-file helpers.
bool WriteWholeFile(const std::string& path, const std::string& bytes);
// Writes the file as another program would and dates its last write a minute on, so that it differs
// from the time a program took whatever the file system's resolution.
bool WriteFromOutside(const std::string& path, const std::string& bytes);
std::string ReadWholeFile(const std::string& path);
bool FileExists(const std::string& path);
void RemoveTree(const std::string& path);

// The folder of the running test executable (where Corvane.exe and Corvane.dll are built).
std::string ExecutableFolder();

}  // namespace corvane::test
