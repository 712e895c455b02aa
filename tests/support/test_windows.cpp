// Window helpers for tests.
#include "support/test_windows.h"

#include <vector>

namespace corvane::test {
namespace {

// Gives tests a host window, a message loop, window texts and temporary files. The host's
// procedure logs into one list shared by the whole process, so each HostWindow answers the same
// list and a new one empties it. Posted messages reach that procedure only while the thread pumps,
// which is why creating and destroying windows ends with PumpMessages. TempFolder makes a uniquely
// named folder and leaves its removal to RemoveTree.
constexpr const char* kHostClass = "CorvaneTestHost";
std::vector<HostWindow::Received> g_received;

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NOTIFY: {
            const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
            // Keep the record's first bytes; notification records here are small.
            g_received.push_back({msg, wp, std::string(reinterpret_cast<const char*>(hdr), 256)});
            return 0;
        }
        case WM_COMMAND:
            g_received.push_back({msg, wp, {}});
            return 0;
        case WM_SIZE: {
            HWND child = GetWindow(hwnd, GW_CHILD);
            // WM_SIZE carries the new client width in the low word and the height in the high
            // word; only the first child is fitted to it.
            if (child) MoveWindow(child, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
            return 0;
        }
        default:
            return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

void RegisterHost() {
    static bool done = false;
    if (done) return;
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // Windows expects a system colour index plus one here, so that index 0 is not taken for a null
    // brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kHostClass;
    RegisterClassA(&wc);
    done = true;
}

}  // namespace

HMODULE ControlsLibrary() {
    // The static is set on the first call only, so later calls answer the same handle, or the same
    // null if loading failed.
    static HMODULE library = LoadLibraryA((ExecutableFolder() + "\\Corvane.dll").c_str());
    return library;
}

HostWindow::HostWindow(int width, int height) {
    RegisterHost();
    g_received.clear();
    hwnd_ = CreateWindowExA(0, kHostClass, "Corvane test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width,
                            height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    PumpMessages();
}

HostWindow::~HostWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
    PumpMessages();
}

HWND HostWindow::CreateControl(const char* className, int id, DWORD style, DWORD exStyle) {
    // Comes first because a window class must be registered before CreateWindowExA can use it.
    ControlsLibrary();
    RECT rc;
    GetClientRect(hwnd_, &rc);
    HWND control = CreateWindowExA(exStyle, className, "", style, 0, 0, rc.right, rc.bottom, hwnd_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                   nullptr);
    PumpMessages();
    return control;
}

const std::vector<HostWindow::Received>& HostWindow::received() const { return g_received; }
void HostWindow::ClearReceived() { g_received.clear(); }

void PumpMessages() {
    MSG msg;
    // Takes messages for all of this thread's windows and returns when the queue is empty, without
    // blocking.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& condition, int timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        PumpMessages();
        if (condition()) return true;
        if (static_cast<int>(GetTickCount() - start) > timeoutMs) return false;
        // Wakes on new input or after 20 ms, so a condition that changes without a message is
        // noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

std::string WindowText(HWND hwnd) {
    if (!hwnd) return {};
    DWORD_PTR length = 0;
    // A window that does not reply costs at most 5 seconds here and yields an empty text.
    if (!SendMessageTimeoutA(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
    // WM_GETTEXT counts the closing null in the buffer size but not in its answer: "Save" needs 5
    // bytes and answers 4, and the resize drops the extra one.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        5000, &copied);
    text.resize(static_cast<size_t>(copied));
    return text;
}

TempFolder::TempFolder() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    static unsigned counter = 0;
    for (;;) {
        char name[MAX_PATH];
        // The counter moves on with each try, so a name that is already taken is followed by a
        // different one.
        wsprintfA(name, "%scorvane-%lu-%lu-%u", base, GetCurrentProcessId(), GetTickCount(), ++counter);
        if (CreateDirectoryA(name, nullptr)) {
            path_ = name;
            break;
        }
        // Only a taken name is worth another try; any other error would repeat for ever, so the
        // path stays empty.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            path_.clear();
            break;
        }
    }
}

TempFolder::~TempFolder() {
    // An empty path must not reach RemoveTree: its search pattern would become "\*", the root of
    // the current drive.
    if (!path_.empty()) RemoveTree(path_);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    // Share mode 0 makes this fail while another handle has the file open for reading or writing;
    // an existing file is emptied first.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
    return ok && written == bytes.size();
}

bool WriteFromOutside(const std::string& path, const std::string& bytes) {
    if (!WriteWholeFile(path, bytes)) return false;
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER later{{now.dwLowDateTime, now.dwHighDateTime}};
    // File times count units of 100 ns, so 10,000,000 make a second and 600,000,000 the minute.
    // Adding to the joined 64-bit value carries from the low half into the high half.
    later.QuadPart += 10'000'000ULL * 60;
    const FILETIME stamp{later.LowPart, later.HighPart};
    const BOOL ok = SetFileTime(file, nullptr, nullptr, &stamp);
    CloseHandle(file);
    return ok != FALSE;
}

std::string ReadWholeFile(const std::string& path) {
    // Reading as a test checks a program's file must not stand in the way of the program replacing it.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be opened and an empty file both answer an empty string.
    if (h == INVALID_HANDLE_VALUE) return {};
    std::string bytes(GetFileSize(h, nullptr), '\0');
    DWORD read = 0;
    if (!bytes.empty()) ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(h);
    // Cuts the string to what was really read; after a failed read that is nothing.
    bytes.resize(read);
    return bytes;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((path + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            const std::string full = path + "\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                // The contents go first, because RemoveDirectoryA removes only an empty folder.
                RemoveTree(full);
            } else {
                // DeleteFileA refuses a read-only file, so the attribute is cleared beforehand.
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(h, &fd));
        // The search handle must be closed before the folder is removed, since it keeps the folder
        // in use.
        FindClose(h);
    }
    RemoveDirectoryA(path.c_str());
}

std::string ExecutableFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    const size_t slash = folder.find_last_of("\\/");
    // "C:\t\a.exe" gives "C:\t", without the closing backslash that callers add themselves.
    return slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
}

}  // namespace corvane::test
