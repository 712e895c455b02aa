// Opens a file as hex in a running Corvane, as a user would: File > Open as Hex, the name typed into
// the Open dialog, Open. The screenshot script uses it, since the command line opens files by kind.
// Usage: shot_open_hex.exe NAME [DESKTOP] (NAME a path, or a name in the program's current folder;
// DESKTOP the Wine desktop the program runs on, whose windows another desktop's process cannot find).
// Exit 0 when the dialog took the name, 1 when the program or its dialog did not appear.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kOpenAsHex = 10060;
constexpr int kNameEdit = 0x480;   // the dialog's file name box, or the Edit inside combo box 0x47c
constexpr int kNameCombo = 0x47c;

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

HWND FindNameBox(HWND parent) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        if (ClassOf(child) == "Edit" && (id == kNameEdit || GetDlgCtrlID(GetParent(child)) == kNameCombo)) return child;
        if (HWND below = FindNameBox(child)) return below;
    }
    return nullptr;
}

struct DialogSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindOpenDialog(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<DialogSearch*>(lp);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    char title[128] = {};
    GetWindowTextA(hwnd, title, sizeof title);
    if (process == search->process && IsWindowVisible(hwnd) && ClassOf(hwnd) == "#32770" &&
        std::string(title).find("Open") != std::string::npos) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

template <typename Find>
auto WaitFor(Find find, int timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        auto found = find();
        if (found || static_cast<int>(GetTickCount() - start) > timeoutMs) return found;
        Sleep(50);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shot_open_hex NAME [DESKTOP]\n");
        return 1;
    }
    if (argc > 2) {
        // The desktop comes with the program's start, which may still be under way.
        HDESK desktop = WaitFor([&] { return OpenDesktopA(argv[2], 0, FALSE, GENERIC_ALL); }, 20000);
        if (!desktop || !SetThreadDesktop(desktop)) {
            std::fprintf(stderr, "shot_open_hex: desktop %s not found\n", argv[2]);
            return 1;
        }
    }
    HWND main = WaitFor([] { return FindWindowA("MAINCORVANE", nullptr); }, 20000);
    if (!main) {
        std::fprintf(stderr, "shot_open_hex: no Corvane window\n");
        return 1;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(main, &process);
    PostMessageA(main, WM_COMMAND, MAKEWPARAM(kOpenAsHex, 0), 0);
    HWND dialog = WaitFor(
        [&] {
            DialogSearch search{process, nullptr};
            EnumWindows(FindOpenDialog, reinterpret_cast<LPARAM>(&search));
            return search.found;
        },
        20000);
    HWND nameBox = dialog ? WaitFor([&] { return FindNameBox(dialog); }, 10000) : nullptr;
    if (!nameBox) {
        std::fprintf(stderr, "shot_open_hex: no Open dialog\n");
        return 1;
    }
    SendMessageA(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[1]));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    return WaitFor([&] { return !IsWindow(dialog); }, 10000) ? 0 : 1;
}
