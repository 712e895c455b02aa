// The code editor window (Corvane.dll) at scale, driven only through its messages as the program
// drives it. Each figure is a ratio against a baseline of the same run:
//  - 10,000 single-character EM_REPLACESEL edits spread over a generated 2-million-line (about
//    100 MB) FreeBASIC document loaded by EM_STREAMIN, against the same edits in a 100-line
//    document (goal: at most 2);
//  - painting one screen near the end of each document, once into a memory DC by WM_PRINTCLIENT
//    and once on screen by RedrawWindow (goal: at most 2);
//  - appending lines one at a time at the end (EM_SETSEL to the end, EM_REPLACESEL) as build output
//    arrives, with the messages pumped every 100 lines: ten times the lines against one tenth
//    (goal: at most 12).
// Every figure is the median of a few samples, the two sides of a ratio taken in turn.
// Run: scripts/bench.sh (builds it in the cross build and runs it under Wine).
#include "../basic_lines.h"
#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "corvane_controls.h"
#include "support/test_windows.h"

namespace {

double Now() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / frequency;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

constexpr auto& kLines = corvane::bench::kBasicLines;

// A FreeBASIC text of the given lines; a numbered comment brings each line to about 50 bytes with its
// break, so 2 million lines make about 100 MB.
std::string MakeText(int lines) {
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 50);
    for (int i = 0; i < lines; ++i) {
        const char* body = kLines[i % 16];
        text += body;
        const std::string number = "  ' line " + std::to_string(i);
        text += number;
        const size_t length = std::strlen(body) + number.size();
        if (length < 44) text.append(44 - length, ' ');
        text += "\r\n";
    }
    return text;
}

// The stream is read from memory, so the figures hold the editor's work and no disk's.
struct MemorySource {
    const std::string* text;
    size_t at;
};

DWORD CALLBACK ReadMemory(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    auto* source = reinterpret_cast<MemorySource*>(cookie);
    const size_t n = std::min(static_cast<size_t>(size), source->text->size() - source->at);
    std::memcpy(buffer, source->text->data() + source->at, n);
    source->at += n;
    *done = static_cast<LONG>(n);
    return 0;
}

// A top-level window holding one code editor; it swallows the editor's notifications, so their cost
// is the editor's alone.
constexpr const char* kHostClass = "CorvaneBenchHost";

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NOTIFY:
        case WM_COMMAND: return 0;
        case WM_SIZE: {
            if (HWND child = GetWindow(hwnd, GW_CHILD)) MoveWindow(child, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
            return 0;
        }
        default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

struct Editor {
    HWND host = nullptr;
    HWND edit = nullptr;
    HWND inner = nullptr;  // the text surface, which paints

    bool Create(int x, int y, int width, int height) {
        host = CreateWindowExA(0, kHostClass, "Corvane editor benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y,
                               width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        if (!host) return false;
        RECT rc;
        GetClientRect(host, &rc);
        edit = CreateWindowExA(0, corvane::controls::kClassCodeEdit, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                               0, rc.right, rc.bottom, host, reinterpret_cast<HMENU>(1001),
                               GetModuleHandleA(nullptr), nullptr);
        if (!edit) return false;
        for (HWND child = GetWindow(edit, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            if (std::strcmp(name, "QzEditText") == 0) inner = child;
        }
        corvane::test::PumpMessages();
        return inner != nullptr;
    }
    ~Editor() {
        if (host) DestroyWindow(host);
    }
    LRESULT Send(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const { return SendMessageA(edit, msg, wp, lp); }

    DWORD Load(const std::string& text) const {
        Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        MemorySource source{&text, 0};
        EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&source), 0, ReadMemory};
        Send(EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
        Send(EM_SETMODIFY, 0, 0);
        Send(EM_EMPTYUNDOBUFFER);
        corvane::test::PumpMessages();
        return es.dwError;
    }
    int Lines() const { return static_cast<int>(Send(EM_GETLINECOUNT)); }
    int FirstVisible() const { return static_cast<int>(Send(EM_GETFIRSTVISIBLELINE)); }
};

// Edit places spread evenly over the document from the top down (as a replace-all makes them), the
// third character of each line (or its end).
std::vector<LONG> EditPlaces(const Editor& e, int edits) {
    const int lines = e.Lines();
    std::vector<LONG> at;
    at.reserve(static_cast<size_t>(edits));
    for (int k = 0; k < edits; ++k) {
        const int line = static_cast<int>(static_cast<long long>(k) * lines / edits);
        const auto start = static_cast<LONG>(e.Send(EM_LINEINDEX, static_cast<WPARAM>(line)));
        const auto length = static_cast<LONG>(e.Send(EM_LINELENGTH, static_cast<WPARAM>(start)));
        at.push_back(start + std::min<LONG>(2, length));
    }
    return at;
}

// Each edit replaces one character by another, so lines keep their length however often they are
// edited and the small document sees the same kind of edit as the large one.
double TimeEdits(const Editor& e, const std::vector<LONG>& at) {
    char text[2] = {'a', '\0'};
    const double start = Now();
    for (LONG p : at) {
        e.Send(EM_SETSEL, static_cast<WPARAM>(p), p + 1);
        text[0] = text[0] == 'z' ? 'a' : static_cast<char>(text[0] + 1);
        e.Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    }
    const double seconds = Now() - start;
    corvane::test::PumpMessages();
    e.Send(EM_EMPTYUNDOBUFFER);
    return seconds;
}

// Shows the screen whose first line lies `fromEnd` lines before the end.
void ScrollNearEnd(const Editor& e, int fromEnd) {
    const int target = std::max(0, e.Lines() - fromEnd);
    e.Send(EM_LINESCROLL, 0, target - e.FirstVisible());
    corvane::test::PumpMessages();
}

double TimePrintClient(const Editor& e, HDC mem, int repeats) {
    const double start = Now();
    for (int r = 0; r < repeats; ++r) SendMessageA(e.inner, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT);
    GdiFlush();
    return Now() - start;
}

double TimeRedraw(const Editor& e, int repeats) {
    const double start = Now();
    for (int r = 0; r < repeats; ++r) RedrawWindow(e.inner, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    GdiFlush();
    return Now() - start;
}

double TimeAppend(const Editor& e, int lines) {
    e.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    e.Send(EM_EMPTYUNDOBUFFER);
    corvane::test::PumpMessages();
    std::string line;
    const double start = Now();
    for (int i = 0; i < lines; ++i) {
        line = kLines[i % 16];
        line += "\r\n";
        const auto end = static_cast<WPARAM>(e.Send(WM_GETTEXTLENGTH));
        e.Send(EM_SETSEL, end, static_cast<LPARAM>(end));
        e.Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
        // Output arrives in bursts between which the program's message loop runs (and paints).
        if (i % 100 == 99) corvane::test::PumpMessages();
    }
    corvane::test::PumpMessages();
    return Now() - start;
}

int g_missed = 0;

void Report(const char* what, double ratio, double goal) {
    const bool ok = ratio <= goal;
    if (!ok) ++g_missed;
    std::printf("%-60s %7.2f  (goal <= %.1f) %s\n", what, ratio, goal, ok ? "PASS" : "MISS");
    std::fflush(stdout);
}

}  // namespace

int main() {
    if (!corvane::test::ControlsLibrary()) {
        std::printf("cannot load Corvane.dll beside the benchmark\n");
        return 1;
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kHostClass;
    RegisterClassA(&wc);

    // Side by side, so neither covers the other's screen.
    Editor small;
    Editor big;
    Editor output;
    if (!small.Create(0, 0, 620, 600) || !big.Create(640, 0, 620, 600) || !output.Create(0, 620, 620, 380)) {
        std::printf("cannot create the code editors\n");
        return 1;
    }
    const double made = Now();
    {
        const std::string text = MakeText(2000000);
        const double loadStart = Now();
        const DWORD error = big.Load(text);
        std::printf("large document: %zu bytes, %d lines; generated in %.2f s, EM_STREAMIN %.2f s%s\n", text.size(),
                    big.Lines(), loadStart - made, Now() - loadStart, error ? " (stream error)" : "");
        small.Load(MakeText(100));
    }
    std::fflush(stdout);

    // ---- spread edits
    const int edits = 10000;
    const std::vector<LONG> atSmall = EditPlaces(small, edits);
    const std::vector<LONG> atBig = EditPlaces(big, edits);
    TimeEdits(small, atSmall);  // warm-up: the first run pays for the undo buffer's first pages
    TimeEdits(big, atBig);
    std::vector<double> editSmall, editBig;
    for (int r = 0; r < 5; ++r) {
        editSmall.push_back(TimeEdits(small, atSmall));
        editBig.push_back(TimeEdits(big, atBig));
    }
    const double es = Median(editSmall), eb = Median(editBig);
    std::printf("10,000 spread edits: 100 lines %.4f s, 2 million lines %.4f s\n", es, eb);
    Report("(a) spread EM_REPLACESEL edits, large / small document", eb / es, 2.0);

    // ---- one screen near the end
    ScrollNearEnd(small, 60);
    ScrollNearEnd(big, 60);
    std::printf("first visible line: %d of %d (100 lines), %d of %d (2 million lines)\n", small.FirstVisible(),
                small.Lines(), big.FirstVisible(), big.Lines());
    RECT rc;
    GetClientRect(big.inner, &rc);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, rc.right, rc.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(mem, bitmap);
    const int repeats = 50;
    TimePrintClient(small, mem, repeats);
    TimePrintClient(big, mem, repeats);
    std::vector<double> printSmall, printBig, redrawSmall, redrawBig;
    for (int r = 0; r < 7; ++r) {
        printSmall.push_back(TimePrintClient(small, mem, repeats));
        printBig.push_back(TimePrintClient(big, mem, repeats));
        redrawSmall.push_back(TimeRedraw(small, repeats));
        redrawBig.push_back(TimeRedraw(big, repeats));
    }
    SelectObject(mem, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(mem);
    const double ps = Median(printSmall) / repeats, pb = Median(printBig) / repeats;
    const double rs = Median(redrawSmall) / repeats, rb = Median(redrawBig) / repeats;
    std::printf("one screen by WM_PRINTCLIENT: 100 lines %.3f ms, near the end of 2 million lines %.3f ms\n",
                ps * 1e3, pb * 1e3);
    Report("(b) screen near the end (WM_PRINTCLIENT), large / small", pb / ps, 2.0);
    std::printf("one screen by RedrawWindow: 100 lines %.3f ms, near the end of 2 million lines %.3f ms\n",
                rs * 1e3, rb * 1e3);
    Report("(b) screen near the end (RedrawWindow), large / small", rb / rs, 2.0);

    // ---- appending
    const int tenth = 10000;
    TimeAppend(output, tenth);
    std::vector<double> appendTenth, appendFull;
    for (int r = 0; r < 3; ++r) {
        appendTenth.push_back(TimeAppend(output, tenth));
        appendFull.push_back(TimeAppend(output, tenth * 10));
    }
    const double at = Median(appendTenth), af = Median(appendFull);
    std::printf("appending: %d lines %.4f s, %d lines %.4f s\n", tenth, at, tenth * 10, af);
    Report("(c) appending 10x the lines / 1x", af / at, 12.0);

    std::printf("%s (%.1f s)\n", g_missed ? "some goals missed" : "all goals met", Now() - made);
    return 0;
}
