// The command-line files as the running program receives them: from WM_COPYDATA records of any shape,
// and the project autoload when no file is named.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/program.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "documents/open_document.h"
#include "documents/tab_strip.h"
#include "support/test_windows.h"

namespace corvane {
namespace {

using test::HostWindow;

constexpr int kTabStrip = 1004;

// A host standing in for the main window, with the tab strip that lists the opened documents.
class CommandLineFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES};
        InitCommonControlsEx(&icc);
        tabs = host.CreateControl(WC_TABCONTROLA, kTabStrip, WS_CHILD);
        Program().mainWindow = host.hwnd();
        SetSettingsFilePath(folder.File("Corvane.ini").c_str());
    }
    void TearDown() override {
        CloseSeveralDocuments(CloseSeveralFlags{false, false, true}, nullptr);
        Program().mainWindow = nullptr;
        SetSettingsFilePath("");
    }
    // The documents opened, one full path per line, in tab order.
    std::string Opened() const {
        std::string listing;
        for (int k = 0; k < TabCount(); ++k) {
            if (k) listing += "\r\n";
            listing += TabAt(k)->path;
        }
        return listing;
    }
    bool Receive(ULONG_PTR kind, const void* data, DWORD size) {
        COPYDATASTRUCT record{kind, size, const_cast<void*>(data)};
        return ReceiveCommandLine(host.hwnd(), &record);
    }
    int AutoloadCommands() const {
        int count = 0;
        for (const auto& r : host.received())
            if (r.msg == WM_COMMAND && LOWORD(r.wp) == 14001) ++count;
        return count;
    }

    test::TempFolder folder;
    HostWindow host;
    HWND tabs = nullptr;
};

TEST_F(CommandLineFilesTest, OpensTheNamesOfAWellFormedRecord) {
    const char text[] = "\"C:\\My Files\\a.bas\" b.bas";
    EXPECT_TRUE(Receive(0, text, sizeof text));
    EXPECT_EQ(Opened(), "C:\\My Files\\a.bas\r\n" + DocumentPath("b.bas"));
}

TEST_F(CommandLineFilesTest, ReadsNoFurtherThanTheDeclaredSize) {
    // No terminator within the declared bytes: only what was declared counts.
    const char text[] = "a.bas b.bas";
    EXPECT_TRUE(Receive(0, text, 5));
    EXPECT_EQ(Opened(), DocumentPath("a.bas"));
}

TEST_F(CommandLineFilesTest, RefusesRecordsOfAnotherKind) {
    const char text[] = "a.bas";
    EXPECT_FALSE(Receive(7, text, sizeof text));
    EXPECT_FALSE(Receive(0, nullptr, 6));
    EXPECT_FALSE(Receive(0, text, 0));
    EXPECT_FALSE(ReceiveCommandLine(host.hwnd(), nullptr));
    EXPECT_EQ(Opened(), "");
}

TEST_F(CommandLineFilesTest, NoNamesAutoloadsTheLastProjectOnlyWhenTheOptionIsOn) {
    // Element 14 of [Edit] EditOpt is "Autoload project".
    WritePrivateProfileStringA("Edit", "EditOpt", "3,0,0,1,0,1,3,1,0,1,1,1,1,0,0,1,1,1,1,1", SettingsFilePath());
    OpenCommandLineFiles(host.hwnd(), "  ");
    EXPECT_EQ(AutoloadCommands(), 0);

    WritePrivateProfileStringA("Edit", "EditOpt", "3,0,0,1,0,1,3,1,0,1,1,1,1,0,1,1,1,1,1,1", SettingsFilePath());
    OpenCommandLineFiles(host.hwnd(), " \t ");
    EXPECT_EQ(AutoloadCommands(), 1);

    // Names, even ones that come to nothing, are no request for the project.
    OpenCommandLineFiles(host.hwnd(), "\"\"");
    EXPECT_EQ(AutoloadCommands(), 1);
    EXPECT_EQ(Opened(), "");
}

}  // namespace
}  // namespace corvane
