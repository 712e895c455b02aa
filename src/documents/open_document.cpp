// Opening documents. Until editors and the tab strip exist, a document that is asked for is listed in
// the output pane and named in the window title, the way it will become the current file.
#include "documents/open_document.h"

#include <windows.h>

#include <string>

#include "app/program.h"

namespace corvane {
namespace {

constexpr int kOutputPane = 1007;

std::string TextOf(HWND window) {
    const int length = GetWindowTextLengthA(window);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), length + 1)));
    return text;
}

}  // namespace

void OpenDocument(const char* path, int asHex) {
    (void)asHex;
    HWND main = Program().mainWindow;
    if (!path || !main) return;
    if (HWND output = GetDlgItem(main, kOutputPane)) {
        std::string listing = TextOf(output);
        if (!listing.empty()) listing += "\r\n";
        listing += path;
        SetWindowTextA(output, listing.c_str());
    }
    SetWindowTextA(main, (std::string(kMainWindowTitle) + " - " + path).c_str());
}

}  // namespace corvane
