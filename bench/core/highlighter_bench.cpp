// Colouring a 2-million-line FreeBASIC text, then single edits at its end, against the same edits in a
// 100-line text: the cost of an edit must not grow with the document.
#include "codeedit/core/highlighter.h"
#include "codeedit/core/line_pattern.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace corvane::controls;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// DistanceLine relies on the order here: the line ending in ' distance must stay at index 16. The
// block comment opens and closes within the list, so each repetition starts outside a comment, and
// an extra /' put in front stays open through all the repetitions after it.
const char* const kProgram[] = {
    "' Generated module: a type, a procedure with loops, a block comment and a one-line If.",
    "Type Particle",
    "    x As Single",
    "    y As Single",
    "    speed As Double = 1.5e-3",
    "End Type",
    "/' The update step moves every particle;",
    "   nested /' remarks '/ stay inside the comment.",
    "'/",
    "Private Function Step(ByRef p As Particle, ByVal dt As Double) As Integer",
    "    Dim As Integer i, hits = &HFF And &B1011",
    "    For i = 0 To 9",
    "        If p.x > 100! Then p.x = 0 : hits += 1",
    "        Select Case i Mod 3",
    "        Case 0 : Print \"tick \"\"\"; Str$(i); !\"\\t\"",
    "        Case Else",
    "            p.y = Sqr(p.x * p.x + p.y * p.y) ' distance",
    "        End Select",
    "    Next",
    "    Function = hits",
    "End Function",
};
// Counts 21 lines, the period with which the text repeats.
constexpr int kProgramLines = sizeof(kProgram) / sizeof(kProgram[0]);

// Keeps text and states in two parallel vectors with one entry per line. LineText returns a view
// into the stored string and needs no scratch buffer; the view holds only until that line is
// assigned new text. The members are public because the edits below write to the text directly and
// then tell the tracker.
class Store : public LineStateStore {
public:
    explicit Store(int32_t lines) {
        text.reserve(static_cast<size_t>(lines));
        for (int32_t i = 0; i < lines; ++i) text.emplace_back(kProgram[i % kProgramLines]);
        // State 0 is also what the first line of a text starts from.
        states.assign(text.size(), 0);
    }
    std::string_view LineText(int32_t line, std::string&) override { return text[static_cast<size_t>(line)]; }
    uint32_t OutState(int32_t line) override { return states[static_cast<size_t>(line)]; }
    void SetOutState(int32_t line, uint32_t state) override { states[static_cast<size_t>(line)] = state; }
    std::vector<std::string> text;
    std::vector<uint32_t> states;
};

// Adjacent literals are joined by the compiler, so each piece must end in a space. Without it, the
// last word of one piece and the first of the next would fuse, as in "#Ifdef#Ifndef".
void LoadGroups(KeywordSet& k) {
    k.AddWords(0x800000, "Abs ACos ASin ATan2 Atn Cos Exp Fix Frac Int Log Randomize Rnd Sgn Sin Sqr Tan ");
    k.AddWords(0x800001, "And AndAlso Delete Eqv Imp Let Mod New Not Or OrElse ProcPtr Shl Shr StrPtr VarPtr Xor ");
    k.AddWords(0x800002, "$Dynamic $Include $Lang $Static #Define #Else #ElseIf #EndIf #EndMacro #Error #If #Ifdef "
                         "#Ifndef #Inclib #Include #Lang #LibPath #Line #Macro #Pragma #Print #Undef ");
    k.AddWords(0x800003, "CByte CDbl CInt CLng CLngInt CPtr CShort CSign CSng CUByte CUInt CULng CULngint CUnsg "
                         "CUShort CVD CVI CVL CVLongInt CVS CVShort ");
    k.AddWords(0x800004, "Base Second Seek SetDate SetEnviron SetMouse SetTime Shell SizeOf Sleep Space Spc Static "
                         "StdCall Stick Stop Str Strig Swap System Scrn Tab This ThreadCall ThreadCreate ThreadWait "
                         "Time Timer TimeSerial TimeValue To Trans Trim TypeOf UBound UCase Union UnLock Unsigned "
                         "Until Using Val ValInt ValLng ValUInt ValULng Var View Wait WBin WChr Weekday WHex Width "
                         "Window WindowTitle WInput With WOct Write WSpace WStr Year ");
    k.AddWords(0x800007, "ByRef ByVal As Shared Cons Custom Extends GoSub GoTo Lpt Mid Minute Mkd MkDir Mki Mkl Name "
                         "Now Oct OffsetOf On Once Open Option Out Output Overload Paint Palette Pascal PCopy Peek "
                         "Pipe PMap Point Pointer Poke Pos Preserve PReset Print Private Protected PSet Public Put "
                         "Random Read ReAllocate ReDim Rem Reset Restore Resume Return RGB RGBA Right RmDir RSet "
                         "RTrim Run SAdd Scope ");
    k.AddWords(0x1800009, "Const Case Constructor Declare Destructor Dim If Then Else ElseIf End EndIf For Do Loop "
                          "While Wend Function Namespace Next Operator Property Select Step Sub Then Type ");
    k.AddWords(0x200000C, "Byte Double Integer Long LongInt Object Short Single String UByte UInteger ULong "
                          "ULongInt UShort WString ZString Ptr Any ");
    k.AddWords(0x10000013, "mov add sub fld fstp loop nop push pop call ret jmp ");
    k.AddWords(0x10000014, "eax ebx ecx edx esi edi ebp esp dword ptr st(0) st(1) ");
}

// Both figures are seconds per single edit, the average over making the change and undoing it.
struct EditCost {
    double typing;   // one character typed and removed again
    double comment;  // "/'" typed at a line start (a comment opens over the rest of the text) and removed again
};

// Edits the line `target` with lines [visibleFirst, visibleLast] in view: the tracker brings the view
// up to date and the view's lines are coloured, as a repaint would.
EditCost MeasureEdits(Store& store, const ScanConfig& config, int32_t target, int32_t visibleFirst,
                      int32_t visibleLast, int rounds) {
    const int32_t lines = static_cast<int32_t>(store.text.size());
    RescanTracker tracker(lines);
    // Brings every line's state up to date before any timing, so the measured edits pay only for
    // what they change themselves.
    tracker.Update(lines - 1, config, store);
    std::vector<ColourRun> runs;
    auto edit = [&](const std::string& text) {
        // The new text must be in the store before the tracker updates, because the update reads
        // lines through it. Replace then reports one line exchanged for one.
        store.text[static_cast<size_t>(target)] = text;
        tracker.Replace(target, 1, 1);
        // Asks for states only down to the last visible line. Going on to the end of the text
        // would carry an opened comment through every line below, and the cost would grow with the
        // document.
        tracker.Update(visibleLast, config, store);
        uint32_t state = visibleFirst == 0 ? 0 : store.states[static_cast<size_t>(visibleFirst - 1)];
        for (int32_t i = visibleFirst; i <= visibleLast; ++i)
            state = ScanLine(store.text[static_cast<size_t>(i)], state, config, &runs);
    };
    const std::string original = store.text[static_cast<size_t>(target)];
    // The added z lands in the trailing ' comment of the line, so the state passed on to the next
    // line stays the same. This is the cheap case.
    const std::string typed = original + "z";
    // Opening a comment at the line start changes the state of this line and of the lines after
    // it, so the whole view below has to be scanned again.
    const std::string opened = "/'" + original;
    // The best of a few trials, so that other work on the machine does not decide the ratio.
    EditCost cost{1e9, 1e9};
    for (int trial = 0; trial < 5; ++trial) {
        auto start = Clock::now();
        for (int r = 0; r < rounds; ++r) {
            edit(typed);
            edit(original);
        }
        // Each round makes two edits, so 1000 rounds divide by 2000: 0.02 s would be 10 us an
        // edit. Every round ends on the original text, which leaves the store as it was for the
        // next measurement.
        cost.typing = std::min(cost.typing, Seconds(start) / (2.0 * rounds));
        start = Clock::now();
        for (int r = 0; r < rounds; ++r) {
            edit(opened);
            edit(original);
        }
        cost.comment = std::min(cost.comment, Seconds(start) / (2.0 * rounds));
    }
    return cost;
}

// The "distance" line of the program block that holds line `near`.
int32_t DistanceLine(int32_t near) { return near - near % kProgramLines + 16; }

}  // namespace

int main() {
    uint8_t classes[256];
    ApplyFreeBasicClasses(classes);
    KeywordSet keywords;
    LoadGroups(keywords);
    // The class table and the keyword groups must be filled before this call, which receives both
    // by address.
    const ScanConfig config = FreeBasicScan(&keywords, classes);
    constexpr int32_t kBig = 2000000;

    Store big(kBig);
    size_t bytes = 0;
    // Adds 2 per line for the line break, which the store does not hold.
    for (const std::string& l : big.text) bytes += l.size() + 2;

    // Loading: every line's state, then the colours of every line (a worst case no editor repaints).
    RescanTracker tracker(kBig);
    auto start = Clock::now();
    // Also fills big.states, which the block start measurements below read as the starting state
    // of each line.
    tracker.Update(kBig - 1, config, big);
    const double states = Seconds(start);
    std::vector<ColourRun> runs;
    size_t runCount = 0;
    start = Clock::now();
    uint32_t state = 0;
    for (const std::string& l : big.text) {
        // The state is handed from line to line directly instead of being read from the store.
        // Every call gets the same run vector, so the loop does not construct a new one for each
        // line.
        state = ScanLine(l, state, config, &runs);
        runCount += runs.size();
    }
    const double colours = Seconds(start);

    // Block starts of every line against the 21 default block rows.
    const char* const rows[] = {"%private %public function $", "%private %public sub $", "type!as", "union",
                                "namespace $", "'{", "/'", "constructor $", "destructor $", "property $", "enum",
                                "#macro $", "select case !end select", "if $! then", "do!loop", "while $ !wend",
                                "for $ !next", "operator#(", "with $", "asm", "class $"};
    // The rows are turned into patterns before the clock starts, so the figures cover matching
    // alone.
    std::vector<LinePattern> patterns;
    for (const char* r : rows) patterns.emplace_back(r);
    LineCode code;
    start = Clock::now();
    size_t starts = 0;
    for (int32_t i = 0; i < kBig; ++i) {
        // Splits the line once, and all patterns then match against that result. The first row
        // that matches ends the search, so a line counts as one start at most; a negative result
        // means no match.
        code.Assign(big.text[static_cast<size_t>(i)], i == 0 ? 0 : big.states[static_cast<size_t>(i - 1)], config.lex);
        for (const LinePattern& p : patterns)
            if (p.Match(code) >= 0) {
                ++starts;
                break;
            }
    }
    const double marking = Seconds(start);
    // One line matched against one row at a time, as message by message.
    start = Clock::now();
    size_t startsApart = 0;
    // Takes every 10th line to keep the slower method short. As 10 and 21 have no common factor,
    // the sample still visits all 21 program lines about equally often.
    for (int32_t i = 0; i < kBig; i += 10) {
        const uint32_t in = i == 0 ? 0 : big.states[static_cast<size_t>(i - 1)];
        for (const LinePattern& p : patterns)
            if (p.Match(big.text[static_cast<size_t>(i)], in, config.lex) >= 0) {
                ++startsApart;
                break;
            }
    }
    // Scaled up from the tenth that was timed: 0.02 s measured stands for 0.2 s, or 100 ns for
    // each of the 2 million lines. The count startsApart is not scaled and covers the timed lines
    // only.
    const double apart = Seconds(start) * 10;

    std::printf("text: %d lines, %.1f MB\n", kBig, bytes / 1e6);
    std::printf("states of all lines:   %8.1f ms (%.0f MB/s)\n", states * 1e3, bytes / 1e6 / states);
    std::printf("colours of all lines:  %8.1f ms (%.0f MB/s, %zu runs)\n", colours * 1e3, bytes / 1e6 / colours,
                runCount);
    std::printf("block starts of all:   %8.1f ms (%zu starts, %.0f ns a line, 21 rows, line split once)\n",
                marking * 1e3, starts, marking * 1e9 / kBig);
    std::printf("  each row on its own: %8.1f ms (%.0f ns a line, every 10th line timed)\n", apart * 1e3,
                apart * 1e9 / kBig);
    std::printf("  (%zu of the timed lines are block starts)\n", startsApart);

    const int rounds = 1000;
    Store smallText(100);
    const EditCost small = MeasureEdits(smallText, config, DistanceLine(50), 40, 99, rounds);
    // Here the edited line is 1,999,951 and the view covers the last 60 lines, with 48 of them
    // below the edit, so the work on screen is close to that in the small text.
    const EditCost end = MeasureEdits(big, config, DistanceLine(kBig - 50), kBig - 60, kBig - 1, rounds);
    // Same line and same view as in the small text; only the number of lines below the view
    // differs, so any extra cost comes from those.
    const EditCost top = MeasureEdits(big, config, DistanceLine(50), 40, 99, rounds);
    std::printf("edit = change one line, bring the 60-line view up to date, colour the view\n");
    std::printf("typing, 100 lines:                     %8.2f us\n", small.typing * 1e6);
    std::printf("typing, end of 2M lines:               %8.2f us\n", end.typing * 1e6);
    std::printf("opening/closing /', 100 lines:         %8.2f us\n", small.comment * 1e6);
    std::printf("opening/closing /', end of 2M lines:   %8.2f us\n", end.comment * 1e6);
    std::printf("opening/closing /', top of 2M lines:   %8.2f us\n", top.comment * 1e6);
    // A ratio near 1 means that the cost of an edit does not depend on the length of the text.
    std::printf("ratio typing, end of 2M / 100 lines:          %6.2f\n", end.typing / small.typing);
    std::printf("ratio block comment, end of 2M / 100 lines:   %6.2f\n", end.comment / small.comment);
    std::printf("ratio block comment, top of 2M / 100 lines:   %6.2f\n", top.comment / small.comment);
    return 0;
}
