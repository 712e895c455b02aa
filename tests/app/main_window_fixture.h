// A real main window in the test process: template 1000 from Corvane.exe's resources, the program's
// class procedure, and a settings file of the test's own with a chosen Winpos.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "app/core/winpos.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "support/test_windows.h"

namespace corvane::test {

// Corvane.exe beside the tests, mapped for its resources only, and the two window classes registered
// for it as start-up registers them.
inline HMODULE ProgramResources() {
    static HMODULE module = [] {
        ControlsLibrary();
        HMODULE m = LoadLibraryExA((ExecutableFolder() + "\\Corvane.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        RegisterWindowClasses(m);
        return m;
    }();
    return module;
}

inline INT_PTR CALLBACK NoDialogProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class MainWindowTest : public ::testing::Test {
protected:
    static constexpr char kDefaultWinposText[] = "0,20,20,850,600,127,0,0,162,221,514,107,10,10,0,180,150,10,10";

    void TearDown() override {
        Close();
        SetSettingsFilePath("");
    }

    // Creates the main window as start-up does, after writing [Win] Winpos into a fresh settings file.
    HWND Open(const std::string& winpos = kDefaultWinposText, const std::string& more = "") {
        settings = folder.File("Corvane.ini");
        WriteWholeFile(settings, "[Win]\r\nVersion=1077\r\nWinpos=" + winpos + "\r\n" + more);
        SetSettingsFilePath(settings.c_str());
        ProgramState& program = Program();
        program.instance = ProgramResources();
        program.winpos = kDefaultWinpos;
        program.ressize = kDefaultRessize;
        program.currentEditor = program.pinnedEditor = program.lowerEditor = nullptr;
        program.fullScreenFrame = nullptr;
        LoadSettingsArray("Win", "Winpos", kWinposDescriptor, program.winpos.values, 0);
        main = CreateDialogParamA(program.instance, MAKEINTRESOURCEA(kMainWindowTemplate), nullptr,
                                  NoDialogProcedure, 0);
        if (!main) return nullptr;
        // Before anything pumps messages, so that not one tick has passed.
        if (stopTimer) KillTimer(main, kMainTimerId);
        if (program.winpos.Maximized()) {
            ShowWindow(main, SW_SHOWMAXIMIZED);
            SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
        } else {
            ShowWindow(main, SW_SHOWNORMAL);
        }
        UpdateWindow(main);
        PumpMessages();
        return main;
    }

    // The close sequence, then whatever the window left in the message queue.
    void Close() {
        if (main && IsWindow(main)) SendMessageA(main, WM_CLOSE, 0, 0);
        main = nullptr;
        PumpMessages();
    }

    HWND Child(int id) const { return GetDlgItem(main, id); }

    // A child's rectangle in the main window's client coordinates.
    RECT RectOf(HWND child) const {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    RECT RectOf(int id) const { return RectOf(Child(id)); }

    RECT Client() const {
        RECT r{};
        GetClientRect(main, &r);
        return r;
    }

    int HeightOf(int id) const {
        const RECT r = RectOf(id);
        return r.bottom - r.top;
    }

    bool Shown(int id) const { return (GetWindowLongA(Child(id), GWL_STYLE) & WS_VISIBLE) != 0; }

    void Command(int id) { SendMessageA(main, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    // The stored Winpos after the window closed.
    Winpos SavedWinpos() const {
        Winpos pos = kDefaultWinpos;
        LoadSettingsArray("Win", "Winpos", kWinposDescriptor, pos.values, 0);
        return pos;
    }

    TempFolder folder;
    std::string settings;
    HWND main = nullptr;
    bool stopTimer = false;  // the test sends the timer's ticks itself
};

}  // namespace corvane::test
