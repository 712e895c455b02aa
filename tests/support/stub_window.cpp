// Stand-in controls for tests.
#include "support/stub_window.h"

namespace corvane::test {
namespace {

// Supplies a window class whose procedure logs chosen messages and lets a test's function answer
// them. The constructor passes its object through CreateWindowExA, and Proc keeps that pointer in
// the window's user data to find the object again for later messages.
constexpr const char* kStubClass = "CorvaneTestStub";

void RegisterStub(WNDPROC proc) {
    static bool done = false;
    if (done) return;
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kStubClass;
    RegisterClassA(&wc);
    done = true;
}

// Edit messages (EM_GETSEL 0x00B0 to 0x00DA) and everything from WM_USER up are what controls answer.
bool Recorded(UINT msg) { return (msg >= 0x00B0 && msg <= 0x00DA) || msg >= WM_USER || msg == WM_CLOSE; }

}  // namespace

StubWindow::StubWindow(HWND parent, int id, Answer answer, DWORD style) : answer_(std::move(answer)) {
    RegisterStub(Proc);
    hwnd_ = CreateWindowExA(0, kStubClass, "", style, 0, 0, 100, 100, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), this);
}

StubWindow::~StubWindow() {
    if (hwnd_ && IsWindow(hwnd_)) {
        // Cuts the link first, so messages sent during destruction go to DefWindowProcA and not to
        // an object that is going away.
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

LRESULT CALLBACK StubWindow::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lp);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<StubWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // The pointer is null for messages that come before WM_NCCREATE; these get the default
    // handling.
    if (self && Recorded(msg)) {
        self->received_.push_back({msg, wp, lp});
        // Logged but not passed on, since the default handling would destroy the window; the
        // answer function is not asked.
        if (msg == WM_CLOSE) return 0;
        return self->answer_ ? self->answer_(msg, wp, lp) : 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace corvane::test
