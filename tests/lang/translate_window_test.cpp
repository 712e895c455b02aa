// Dialogs translate themselves by their id: the caption and each direct child that the language names,
// the rest keeps its resource text.
#include <windows.h>
#include <gtest/gtest.h>

#include "lang/core/language.h"
#include "lang/translate_window.h"
#include "support/test_windows.h"

namespace corvane {
namespace {

using test::HostWindow;
using test::WindowText;

// Runs the translation on real windows: the tests put buttons into a host window, call
// TranslateDialog or TranslateWindow and read the texts back. The language is shared by the whole
// process, so the fixture frees it after each test; otherwise a text loaded by one test would
// translate the windows of the next.
class TranslateWindowTest : public ::testing::Test {
protected:
    void TearDown() override { FreeLanguage(); }

    HWND Child(HWND parent, int id, const char* text) {
        // For a child window the menu parameter carries the control's number. The number is
        // widened to pointer size before it is cast to a handle.
        return CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                               nullptr);
    }

    HostWindow host;
};

TEST_F(TranslateWindowTest, CaptionAndDirectChildrenTakeTheTextsOfTheirSection) {
    SetWindowTextA(host.hwnd(), "Path Options");
    HWND ok = Child(host.hwnd(), IDOK, "OK");
    HWND cancel = Child(host.hwnd(), IDCANCEL, "Cancel");
    HWND empty = Child(host.hwnd(), 1005, "Projects");
    HWND group = Child(host.hwnd(), 1010, "Group");
    // Has the same number as the outer OK button, 1, but the group as its parent, so 1=Gut must
    // reach only the outer one.
    HWND inner = Child(group, IDOK, "inner OK");
    LoadLanguageText(
        "\r\n[5400]\r\n5400=Pfadoptionen\r\n1=Gut\r\n1005=\r\n[5500]\r\n2=Abbrechen\r\n");
    TranslateDialog(host.hwnd(), 5400);
    EXPECT_EQ(WindowText(host.hwnd()), "Pfadoptionen");
    EXPECT_EQ(WindowText(ok), "Gut");
    EXPECT_EQ(WindowText(cancel), "Cancel") << "a key of a later section is not this dialog's";
    EXPECT_EQ(WindowText(empty), "Projects") << "an empty value keeps the resource text";
    EXPECT_EQ(WindowText(inner), "inner OK") << "only direct children";
    EXPECT_EQ(WindowText(group), "Group");
}

TEST_F(TranslateWindowTest, WithoutALanguageNothingChanges) {
    SetWindowTextA(host.hwnd(), "Find");
    HWND ok = Child(host.hwnd(), IDOK, "OK");
    TranslateDialog(host.hwnd(), 2500);
    TranslateWindow(host.hwnd(), "2500");
    // A null window and a null section name are both accepted and do nothing.
    TranslateWindow(nullptr, "2500");
    TranslateWindow(host.hwnd(), nullptr);
    EXPECT_EQ(WindowText(host.hwnd()), "Find");
    EXPECT_EQ(WindowText(ok), "OK");
}

// Add-ins name their sections freely; the caption's key is the section's own name.
TEST_F(TranslateWindowTest, ASectionByNameTranslatesAnAddinsWindow) {
    HWND label = Child(host.hwnd(), 1001, "Name");
    // The value holds a backslash and a t as two characters; the label shows a real tab.
    LoadLanguageText("\r\n[MyAddin]\r\nMyAddin=Mein Add-in\r\n1001=Name:\\tlang\r\n");
    TranslateWindow(host.hwnd(), "MyAddin");
    EXPECT_EQ(WindowText(host.hwnd()), "Mein Add-in");
    EXPECT_EQ(WindowText(label), "Name:\tlang");
}

}  // namespace
}  // namespace corvane
