// Searches of the code editor's line states (bookmarks, block starts, error marks, line ids) over a
// 2-million-line text that holds none of the state searched for, downwards from the top and upwards
// from the end, against the same searches in a 100-line text; and a search upwards that meets a
// block start every ten lines, as folding a whole file does. A search that finds nothing reads every
// record once, so it grows with the text; what matters is that it stays a few milliseconds at 2
// million lines.
#include "codeedit/core/document.h"
#include "codeedit/core/line_search.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace corvane::controls;
using edit::Document;

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void Fill(Document& doc, int lines) {
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 16);
    for (int i = 0; i < lines; ++i) {
        text += i % 10 == 0 ? "Sub Work()" : "    x = x + 1";
        if (i + 1 < lines) text += "\r\n";
    }
    doc.SetText(text);
    for (int i = 0; i < lines; i += 10) doc.UpdateLine(i, [](edit::LineData& d) { d.state = 1; });
}

struct Cost {
    double down;
    double up;
};

Cost Measure(const Document& doc, int rounds) {
    auto bookmark = [](const edit::LineData& d) { return d.state == 3; };
    volatile int sink = 0;
    auto t = Clock::now();
    for (int i = 0; i < rounds; ++i) sink = sink + edit::FindLineDown(doc, 0, bookmark);
    const double down = Seconds(t) / rounds;
    t = Clock::now();
    for (int i = 0; i < rounds; ++i) sink = sink + edit::FindLineUp(doc, doc.LineCount() - 1, bookmark);
    return {down, Seconds(t) / rounds};
}

}  // namespace

int main() {
    Document small;
    Document large;
    Fill(small, 100);
    Fill(large, 2000000);
    const Cost a = Measure(small, 20000);
    const Cost b = Measure(large, 10);
    std::printf("search with no match, 100 lines:   down %.2f us, up %.2f us\n", a.down * 1e6, a.up * 1e6);
    std::printf("search with no match, 2M lines:    down %.2f ms, up %.2f ms (ratio %.0f / %.0f)\n", b.down * 1e3,
                b.up * 1e3, b.down / a.down, b.up / a.up);
    // What the upward search cost when it looked each line up by itself.
    auto t0 = Clock::now();
    int hit = -1;
    for (int l = large.LineCount() - 1; l >= 0 && hit < 0; --l)
        if (large.Line(l).data.state == 3) hit = l;
    std::printf("the same upwards, one lookup per line: %.2f ms (%d)\n", Seconds(t0) * 1e3, hit);
    // Every block start of the file upwards from its end, one search each.
    auto open = [](const edit::LineData& d) { return d.state == 1; };
    auto t = Clock::now();
    int found = 0;
    for (int l = edit::FindLineUp(large, large.LineCount() - 1, open); l >= 0;
         l = l > 0 ? edit::FindLineUp(large, l - 1, open) : -1)
        ++found;
    const double all = Seconds(t);
    std::printf("all %d block starts upwards, 2M lines: %.1f ms (%.3f us each)\n", found, all * 1e3, all / found * 1e6);
    return 0;
}
