// The code editor's per-line colouring states and block marks kept in the document itself (the line
// records of a 2-million-line text), then edits near its end and at its top: an edit must cost what it
// costs in a 100-line text.
#include "codeedit/core/document.h"
#include "codeedit/core/highlighter.h"
#include "codeedit/core/line_pattern.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace corvane::controls;
using edit::Document;
using edit::Pos;

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

const char* const kProgram[] = {
    "Type Particle",
    "    x As Single",
    "End Type",
    "/' The update step moves every particle;",
    "'/",
    "Private Function Step(ByRef p As Particle, ByVal dt As Double) As Integer",
    "    For i As Integer = 0 To 9",
    "        If p.x > 100! Then p.x = 0",
    "        If p.x < 0 Then",
    "            p.x = 1 ' back in",
    "        End If",
    "    Next",
    "    Function = 1",
    "End Function",
};
constexpr int kProgramLines = sizeof(kProgram) / sizeof(kProgram[0]);

// The same store the editor gives the tracker: the state lives in the line's own record.
class DocStore final : public LineStateStore {
public:
    explicit DocStore(Document& d) : doc(d) {}
    std::string_view LineText(int32_t line, std::string& scratch) override {
        scratch = doc.LineText(line);
        return scratch;
    }
    uint32_t OutState(int32_t line) override { return doc.Line(line).data.colourState; }
    void SetOutState(int32_t line, uint32_t state) override {
        doc.UpdateLine(line, [state](edit::LineData& x) { x.colourState = state; });
    }
    Document& doc;
};

const char* const kRows[][2] = {
    {"%private %public function $", "End Function"}, {"%private %public sub $", "End Sub"}, {"type!as", "End Type"},
    {"/'", "'/"}, {"if $! then", "EndIf|End If"}, {"for $ !next", "Next"}, {"do!loop", "Loop"},
};

struct Editor {
    Document doc;
    RescanTracker tracker;
    std::vector<BlockRow> rows;
    KeywordSet keywords;
    ScanConfig scan;
    LineCode code;
    std::vector<ColourRun> runs;

    explicit Editor(int lines) {
        std::string text;
        for (int i = 0; i < lines; ++i) {
            text += kProgram[i % kProgramLines];
            if (i + 1 < lines) text += "\r\n";
        }
        doc.SetText(text);
        keywords.AddWords(0xFF0000, "Type End As Single Private Function ByRef ByVal Double Integer For To If Then Next");
        scan = FreeBasicScan(&keywords);
        for (const auto& r : kRows) rows.emplace_back(r[0], r[1], "", "", 0);
        tracker.Reset(doc.LineCount());
    }
    uint32_t InState(int line) { return line == 0 ? 0 : doc.Line(line - 1).data.colourState; }
    // What a paint of a 60-line view does: states made right, each row scanned into colour runs.
    size_t View(int top) {
        DocStore store(doc);
        tracker.Update(top + 59, scan, store);
        size_t n = 0;
        for (int l = top; l < top + 60 && l < doc.LineCount(); ++l) {
            ScanLine(doc.LineText(l), InState(l), scan, &runs);
            n += runs.size();
        }
        return n;
    }
    // What the program does after a change of the text: the line is marked as a block start or not.
    void Mark(int line) {
        code.Assign(doc.LineText(line), InState(line), scan.lex);
        uint8_t state = 0;
        for (const BlockRow& r : rows)
            if (r.start.Match(code) >= 0) {
                state = 1;
                break;
            }
        doc.UpdateLine(line, [state](edit::LineData& d) { d.state = state; });
    }
    void Edit(Pos from, Pos to, const char* text) {
        const int line = doc.LineFromPos(from);
        const int lastLine = doc.LineFromPos(to);
        edit::EditRequest r;
        r.from = from;
        r.to = to;
        r.text = text;
        doc.Replace(r);
        int breaks = 0;
        for (const char* p = text; *p; ++p) breaks += *p == '\n';
        tracker.Replace(line, lastLine - line + 1, breaks + 1);
    }
};

struct EditCost {
    double typing;
    double comment;
};

// Typing a character on a line of the view and taking it back; opening a block comment there and
// closing it again; each followed by the paint and the marking of the line.
EditCost Measure(Editor& e, int line, int rounds) {
    e.View(line);
    EditCost cost{};
    auto t = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        const Pos at = e.doc.LineStart(line);
        e.Edit(at, at, "x");
        e.Mark(line);
        e.View(line);
        e.Edit(at, at + 1, "");
        e.Mark(line);
        e.View(line);
    }
    cost.typing = Seconds(t) / (2.0 * rounds);
    t = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        const Pos at = e.doc.LineStart(line);
        e.Edit(at, at, "/'");
        e.Mark(line);
        e.View(line);
        e.Edit(at, at + 2, "");
        e.Mark(line);
        e.View(line);
    }
    cost.comment = Seconds(t) / (2.0 * rounds);
    return cost;
}

void Ratio(const char* what, double ratio, double goal) {
    std::printf("%-52s %7.2f  (goal < %.1f) %s\n", what, ratio, goal, ratio < goal ? "ok" : "MISSED");
}

}  // namespace

int main() {
    constexpr int kBig = 2000000;
    auto t = Clock::now();
    Editor big(kBig);
    const double load = Seconds(t);
    t = Clock::now();
    big.View(0);
    const double firstScreen = Seconds(t);
    t = Clock::now();
    {
        DocStore store(big.doc);
        big.tracker.Update(big.doc.LineCount() - 1, big.scan, store);
    }
    const double allStates = Seconds(t);
    t = Clock::now();
    size_t starts = 0;
    for (int l = 0; l < big.doc.LineCount(); ++l) {
        big.Mark(l);
        starts += big.doc.Line(l).data.state != 0;
    }
    const double marking = Seconds(t);
    std::printf("2,000,000 lines: text %.2f s, first screen coloured %.2f ms, states of all lines %.2f s, "
                "block marks of all lines %.2f s (%zu starts)\n",
                load, firstScreen * 1e3, allStates, marking, starts);

    Editor small(100);
    small.View(0);
    const EditCost s = Measure(small, 40, 2000);
    const EditCost end = Measure(big, kBig - 50, 2000);
    const EditCost top = Measure(big, 10, 200);
    std::printf("typing, 100 lines %.2f us, end of 2M %.2f us; /' opened and closed: 100 lines %.2f us, end of 2M "
                "%.2f us, top of 2M %.2f us\n",
                s.typing * 1e6, end.typing * 1e6, s.comment * 1e6, end.comment * 1e6, top.comment * 1e6);
    Ratio("typing, end of 2M / 100 lines", end.typing / s.typing, 3.0);
    Ratio("block comment, end of 2M / 100 lines", end.comment / s.comment, 3.0);
    Ratio("block comment, top of 2M / 100 lines", top.comment / s.comment, 3.0);
    return 0;
}
