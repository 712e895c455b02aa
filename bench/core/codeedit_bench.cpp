// The code editor's text engine at scale, each figure a ratio against a baseline of the same run:
//  - loading a generated 100 MB, 2-million-line FreeBASIC file through the stream path, against
//    reading the same file and counting its lines in plain C++ (goal: at most 3);
//  - memory held by the loaded document against the file's size (goal: below 2.5);
//  - 10,000 single-character replacements spread over the document from top to bottom, against the
//    same in a 100-line document (goal: at most 2; a scattered order is shown beside it), and the
//    same for planning one screen near the end;
//  - appending lines one at a time as build output arrives: ten times the lines against the
//    time of one tenth (goal: at most 12).
// Build without the sanitizers for meaningful numbers:
//   cmake -S . -B build/bench -DCORVANE_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/bench --target codeedit_bench && build/bench/bin/codeedit_bench [file]
#include "../basic_lines.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "codeedit/core/document.h"
#include "codeedit/core/text_stream.h"
#include "codeedit/core/view.h"

using namespace corvane::controls::edit;

// ---- memory held: every allocation carries its size in front -------------------------------------
namespace {
std::atomic<long long> g_live{0};
constexpr size_t kHeader = alignof(std::max_align_t);
}  // namespace

void* operator new(size_t n) {
    void* p = std::malloc(n + kHeader);
    if (!p) throw std::bad_alloc();
    *static_cast<size_t*>(p) = n;
    g_live += static_cast<long long>(n);
    return static_cast<char*>(p) + kHeader;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    char* base = static_cast<char*>(p) - kHeader;
    g_live -= static_cast<long long>(*reinterpret_cast<size_t*>(base));
    std::free(base);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void* operator new[](size_t n) { return operator new(n); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

constexpr auto& kLines = corvane::bench::kBasicLines;

std::string MakeFile(const char* path, int lines) {
    FILE* f = std::fopen(path, "rb");
    if (f) {
        std::fseek(f, 0, SEEK_END);
        const long size = std::ftell(f);
        std::fclose(f);
        if (size > 90L * 1000 * 1000) return path;  // made by an earlier run
    }
    f = std::fopen(path, "wb");
    if (!f) return {};
    std::string buffer;
    for (int i = 0; i < lines; ++i) {
        buffer += kLines[i % 16];
        // A numbered comment brings the line to about 50 bytes with its break: 100 MB for 2 million lines.
        const std::string number = "  ' line " + std::to_string(i);
        buffer += number;
        const size_t length = std::strlen(kLines[i % 16]) + number.size();
        if (length < 44) buffer.append(44 - length, ' ');
        buffer += "\r\n";
        if (buffer.size() > (1 << 20)) {
            std::fwrite(buffer.data(), 1, buffer.size(), f);
            buffer.clear();
        }
    }
    std::fwrite(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    return path;
}

long long FileSize(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    const long long size = std::ftell(f);
    std::fclose(f);
    return size;
}

// Plain C++: read the file line by line and count the lines.
double PlainBaseline(const std::string& path, long long* lines) {
    const auto start = Clock::now();
    std::ifstream in(path, std::ios::binary);
    std::string line;
    long long count = 0;
    while (std::getline(in, line)) ++count;
    *lines = count;
    return Seconds(start);
}

// The least any reader can do: read in the stream's buffer size and count the line feeds with memchr.
double ScanBaseline(const std::string& path, long long* lines) {
    const auto start = Clock::now();
    FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<char> buffer(kStreamBufferSize);
    long long count = 0;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
        const char* p = buffer.data();
        const char* end = p + n;
        while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))) {
            ++count;
            ++p;
        }
    }
    std::fclose(f);
    *lines = count;
    return Seconds(start);
}

double Load(Document& doc, const std::string& path) {
    const auto start = Clock::now();
    FILE* f = std::fopen(path.c_str(), "rb");
    StreamIntoDocument(
        doc,
        [f](uint8_t* buffer, int32_t size, int32_t* done) {
            *done = static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(size), f));
            return 0u;
        },
        false, Windows1252());
    std::fclose(f);
    return Seconds(start);
}

// What EM_REPLACESEL does in the core: replace, keep the caret in view, and gather the fields of
// the selection-change notification.
long long g_sink = 0;
void ReplaceLikeTheMessage(View& v, std::string_view text, UndoMode mode) {
    v.ReplaceSelection(text, mode);
    v.ScrollToCaret();
    const Document& d = v.doc();
    const int line = d.LineFromPos(v.sel().caret);
    g_sink += line + d.LineStart(line) + d.ReportedLineCount() + d.LineOfRow(v.topRow());
}

// Edits at lines spread evenly over the document, from the top down (as a replace-all makes them),
// or in a scattered order where no edit lies near the one before.
double SpreadEdits(Document& doc, int edits, bool scattered) {
    View v(doc);
    v.SetTextArea(800, 600);
    const int lines = doc.LineCount();
    std::vector<Pos> at;
    for (int k = 0; k < edits; ++k) {
        const long long slot = scattered ? static_cast<long long>(k) * 7919 % edits : k;
        const int line = static_cast<int>(slot * lines / edits);
        at.push_back(doc.LineStart(line) + std::min(2, doc.LineLength(line)));
    }
    // Each edit replaces one character by another, so lines keep their length however often they are
    // edited: the small document sees the same kind of edit as the large one.
    const auto start = Clock::now();
    char c = 'a';
    for (Pos p : at) {
        v.SetSelection(p, p + 1);
        c = c == 'z' ? 'a' : static_cast<char>(c + 1);
        ReplaceLikeTheMessage(v, std::string_view(&c, 1), UndoMode::kRecord);
    }
    return Seconds(start);
}

double PaintNearEnd(Document& doc, int repeats) {
    View v(doc);
    v.SetTextArea(1000, 60 * v.metrics().lineHeight);
    v.SetTopRow(doc.RowCount() - 70);
    RowPlan plan;
    const auto start = Clock::now();
    for (int r = 0; r < repeats; ++r)
        for (int row = 0; row < v.PageRows(); ++row) {
            v.PlanRow(v.topRow() + row, 0, 1000, plan);
            g_sink += static_cast<long long>(plan.chars.size());
        }
    return Seconds(start);
}

double Append(int lines) {
    Document doc;
    View v(doc);
    v.SetTextArea(800, 600);
    const auto start = Clock::now();
    for (int i = 0; i < lines; ++i) {
        v.SetSelection(doc.Length(), doc.Length());
        const std::string line = std::string(kLines[i % 16]) + "\r";
        ReplaceLikeTheMessage(v, line, UndoMode::kForget);
    }
    return Seconds(start);
}

Document* SmallDocument() {
    auto* doc = new Document;
    std::string text;
    for (int i = 0; i < 100; ++i) text += std::string(kLines[i % 16]) + "  ' line " + std::to_string(i) + "\r\n";
    doc->SetText(text);
    return doc;
}

void Report(const char* what, double ratio, double goal, bool below) {
    const bool ok = below ? ratio < goal : ratio <= goal;
    std::printf("%-58s %7.2f  (goal %s %.1f) %s\n", what, ratio, below ? "<" : "<=", goal, ok ? "ok" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = MakeFile(argc > 1 ? argv[1] : "/tmp/corvane-editor-bench.bas", 2000000);
    if (path.empty()) {
        std::printf("cannot write the benchmark file\n");
        return 1;
    }
    const long long size = FileSize(path);
    long long lines = 0;
    // Every figure is the best of a few runs, as other work on the machine only ever adds time.
    double plain = 1e9;
    double scan = 1e9;
    for (int r = 0; r < 3; ++r) {
        plain = std::min(plain, PlainBaseline(path, &lines));
        scan = std::min(scan, ScanBaseline(path, &lines));
    }

    const long long before = g_live.load();
    auto* big = new Document;
    double load = Load(*big, path);
    const long long held = g_live.load() - before;
    for (int r = 0; r < 2; ++r) {
        Document again;
        load = std::min(load, Load(again, path));
    }
    // Loading again into memory the program had given back (as when a document replaces another)
    // spares the operating system's work of handing out fresh pages.
    double reload = 1e9;
    for (int r = 0; r < 3; ++r) {
        Document again;
        reload = std::min(reload, Load(again, path));
    }
    std::printf("file: %lld bytes, %lld lines; getline count %.3f s, memchr count %.3f s, load %.3f s, "
                "load into reused memory %.3f s\n",
                size, lines, plain, scan, load, reload);
    Report("load / plain C++ read and count (getline)", load / plain, 3.0, false);
    std::printf("  for comparison: load / memchr scan %.2f, load into reused memory / memchr scan %.2f\n",
                load / scan, reload / scan);
    Report("memory held / file size", static_cast<double>(held) / static_cast<double>(size), 2.5, true);

    Document* small = SmallDocument();
    const int edits = 10000;
    for (bool scattered : {false, true}) {
        double editSmall = 1e9;
        double editBig = 1e9;
        for (int r = 0; r < 3; ++r) {
            editSmall = std::min(editSmall, SpreadEdits(*small, edits, scattered));
            editBig = std::min(editBig, SpreadEdits(*big, edits, scattered));
        }
        std::printf("10,000 edits%s: 100 lines %.4f s, 2 million lines %.4f s\n", scattered ? " (scattered order)" : "",
                    editSmall, editBig);
        if (scattered)
            std::printf("  for comparison: scattered edits, large / small document %.2f\n", editBig / editSmall);
        else
            Report("spread edits, large / small document", editBig / editSmall, 2.0, false);
    }

    double paintSmall = 1e9;
    double paintBig = 1e9;
    for (int r = 0; r < 3; ++r) {
        paintSmall = std::min(paintSmall, PaintNearEnd(*small, 200));
        paintBig = std::min(paintBig, PaintNearEnd(*big, 200));
    }
    std::printf("200 screens: 100 lines %.4f s, near the end of 2 million lines %.4f s\n", paintSmall, paintBig);
    Report("one screen near the end, large / small document", paintBig / paintSmall, 2.0, false);

    double tenth = 1e9;
    double full = 1e9;
    for (int r = 0; r < 3; ++r) {
        tenth = std::min(tenth, Append(20000));
        full = std::min(full, Append(200000));
    }
    std::printf("appending: 20,000 lines %.4f s, 200,000 lines %.4f s\n", tenth, full);
    Report("appending 10x the lines / 1x", full / tenth, 12.0, false);

    delete small;
    delete big;
    return g_sink == 42 ? 1 : 0;
}
