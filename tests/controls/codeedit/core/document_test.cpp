// The document: line index, line ends, data that follows its line, and undo and redo.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "codeedit/core/document.h"
#include "codeedit/core/text_stream.h"

namespace corvane::controls::edit {
namespace {

// The document's text as it would be saved: every line with the break it came with.
std::string Saved(const Document& doc) {
    std::string out;
    // The text may arrive in several pieces, so the callback appends each one to out. It reports
    // the full piece as taken through *done and returns 0, the answer for no error.
    StreamFromDocument(doc, 0, doc.Length(), false, false,
                       [&](uint8_t* p, int32_t n, int32_t* done) {
                           out.append(reinterpret_cast<char*>(p), static_cast<size_t>(n));
                           *done = n;
                           return 0u;
                       },
                       Windows1252());
    return out;
}

// Builds one edit with the replaced range as the selection before it, and leaves the undo mode at
// its default. The returned position is where the typing test puts the caret for its next
// character.
Pos Replace(Document& doc, Pos from, Pos to, std::string_view text, Typing typing = Typing::kNone) {
    EditRequest r;
    r.from = from;
    r.to = to;
    r.text = text;
    r.typing = typing;
    r.before = {from, to};
    return doc.Replace(r);
}

// A last line without text counts in LineCount but not in ReportedLineCount, so "abc\r\n" has 2
// lines and reports 1, and an empty document has 1 and reports 0. Text shows CR LF for each break,
// while Saved has to give back the original bytes.
TEST(Document, ReportsLinesTheWayTheEditControlsDo) {
    struct Case { const char* text; int lines; int reported; const char* shown; };
    const Case cases[] = {
        {"", 1, 0, ""},
        {"abc", 1, 1, "abc"},
        {"abc\r\n", 2, 1, "abc\r\n"},
        {"a\nb", 2, 2, "a\r\nb"},
        {"a\rb\r", 3, 2, "a\r\nb\r\n"},
        {"a\r\n\r\n", 3, 2, "a\r\n\r\n"},
        {"\n\r", 3, 2, "\r\n\r\n"},  // LF then a lone CR: two breaks
    };
    for (const auto& c : cases) {
        Document doc;
        doc.SetText(c.text);
        EXPECT_TRUE(doc.Verify()) << c.text;
        EXPECT_EQ(doc.LineCount(), c.lines) << c.text;
        EXPECT_EQ(doc.ReportedLineCount(), c.reported) << c.text;
        EXPECT_EQ(doc.Text(0, doc.Length()), c.shown) << c.text;
        EXPECT_EQ(Saved(doc), c.text) << c.text;
    }
}

TEST(Document, MapsLinesAndPositions) {
    Document doc;
    // A break takes two positions whatever it was loaded as: "first" ends at 5 and the next line
    // starts at 7, although only one LF stands between them.
    doc.SetText("first\nsecond line\r\n\rlast");
    // Lines: "first" 0-5, "second line" 7-18, "" 20, "last" 22-26.
    const Pos starts[] = {0, 7, 20, 22};
    const int lengths[] = {5, 11, 0, 4};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(doc.LineStart(line), starts[line]) << line;
        EXPECT_EQ(doc.LineLength(line), lengths[line]) << line;
    }
    // Positions 6 and 19 fall between the two halves of a break. They belong to the line before it
    // and clamp back to that line's end, so 19 becomes 18. Positions outside the document clamp to
    // 0 or to its length, 26.
    struct Case { Pos pos; int line; Pos clamped; };
    const Case cases[] = {{0, 0, 0}, {5, 0, 5}, {6, 0, 5}, {7, 1, 7}, {19, 1, 18}, {20, 2, 20},
                          {22, 3, 22}, {26, 3, 26}, {99, 3, 26}, {-4, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(doc.LineFromPos(c.pos), c.line) << c.pos;
        EXPECT_EQ(doc.ClampPos(c.pos), c.clamped) << c.pos;
    }
}

TEST(Document, LineDataFollowsItsLine) {
    // The marked line is "c" (line 2) of a, b, c, d.
    struct Case { const char* what; Pos from; Pos to; const char* text; int markedLine; };
    const Case cases[] = {
        {"break typed at the line's start", 6, 6, "x\r\n", 3},
        {"break typed inside the line", 7, 7, "\r\n", 2},
        {"break typed at the line's end", 7, 7, "\r\n", 2},
        {"line above erased whole", 3, 6, "", 1},
        {"its start and the break before it erased", 4, 7, "", -1},
        {"its break and the next line erased", 7, 10, "", 2},
        {"text typed in it", 6, 6, "zz", 2},
        {"lines pasted above", 0, 0, "1\r\n2\r\n3\r\n", 5},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.SetText("a\r\nb\r\nc\r\nd");
        // State 3 is what the search below looks for. The lineId of 77 shows that the other field
        // travels along with it.
        doc.UpdateLine(2, [](LineData& d) { d.state = 3; d.lineId = 77; });
        Replace(doc, c.from, c.to, c.text);
        ASSERT_TRUE(doc.Verify()) << c.what;
        int marked = -1;
        for (int line = 0; line < doc.LineCount(); ++line)
            if (doc.Line(line).data.state == 3) marked = line;
        EXPECT_EQ(marked, c.markedLine) << c.what;
        if (marked >= 0) {
            EXPECT_EQ(doc.Line(marked).data.lineId, 77) << c.what;
        }
        // Undo puts the mark back where it was.
        ASSERT_TRUE(doc.Undo(nullptr)) << c.what;
        EXPECT_EQ(doc.Line(2).data.state, 3) << c.what;
        EXPECT_EQ(doc.Text(0, doc.Length()), "a\r\nb\r\nc\r\nd") << c.what;
    }
}

TEST(Document, KeepsEachLinesBreakUnlessTheBreakItselfChanges) {
    Document doc;
    doc.SetText("one\ntwo\r\nthree\rfour");
    Replace(doc, 0, 0, "x");                        // text typed into a LF line
    // After the "x" the second line starts at 6, so position 8 lies between "tw" and "o".
    Replace(doc, 8, 8, "\r\n");                     // a break typed into "two": takes that line's CR LF
    Replace(doc, doc.LineEnd(0), doc.LineEnd(0), "\r\n");  // a break typed into the LF line: LF
    EXPECT_EQ(Saved(doc), "xone\n\ntw\r\no\r\nthree\rfour");
    // Undo returns false once nothing is left, which ends the loop.
    while (doc.Undo(nullptr)) {
    }
    EXPECT_EQ(Saved(doc), "one\ntwo\r\nthree\rfour");
    EXPECT_TRUE(doc.Verify());
}

TEST(Document, TypingIsUndoneWordByWord) {
    Document doc;
    Pos caret = 0;
    // Each character is its own edit, placed at the position the one before returned.
    // Typing::kChar lets the document join them into words.
    for (char c : std::string("Dim x As Integer")) caret = Replace(doc, caret, caret, std::string(1, c), Typing::kChar);
    std::vector<std::string> seen;
    Selection sel;
    while (doc.Undo(&sel)) seen.push_back(doc.Text(0, doc.Length()));
    // A space closes the word before it and is undone with that word, so the first undo takes
    // "Integer" and the second takes "As ".
    const std::vector<std::string> want = {"Dim x As ", "Dim x ", "Dim ", ""};
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(doc.Redo(&sel));
    EXPECT_EQ(doc.Text(0, doc.Length()), "Dim ");
    EXPECT_EQ(sel.caret, 4);
}

TEST(Document, BackspacesAndDeletesJoinTheirRuns) {
    Document doc;
    doc.SetText("abcdef");
    // Two backspaces take "f" and "e", then two deletes at 0 take "a" and "b". The kinds do not
    // join each other, so four edits make exactly two undo steps.
    Replace(doc, 5, 6, "", Typing::kBackspace);
    Replace(doc, 4, 5, "", Typing::kBackspace);
    Replace(doc, 0, 1, "", Typing::kDelete);
    Replace(doc, 0, 1, "", Typing::kDelete);
    EXPECT_EQ(doc.Text(0, doc.Length()), "cd");
    ASSERT_TRUE(doc.Undo(nullptr));
    EXPECT_EQ(doc.Text(0, doc.Length()), "abcd");
    ASSERT_TRUE(doc.Undo(nullptr));
    EXPECT_EQ(doc.Text(0, doc.Length()), "abcdef");
    EXPECT_FALSE(doc.CanUndo());
}

TEST(Document, ExplicitGroupsAreOneStepAndNest) {
    Document doc;
    doc.SetText("x");
    doc.BeginGroup();
    Replace(doc, 0, 0, "a");
    // Closing this inner group must not close the outer one: the "c" added after it still belongs
    // to the same step. The text grows from "x" over "ax" and "bax" to "baxc".
    doc.BeginGroup();
    Replace(doc, 0, 0, "b");
    doc.EndGroup();
    Replace(doc, 3, 3, "c");
    doc.EndGroup();
    Replace(doc, 0, 0, "d");
    ASSERT_TRUE(doc.Undo(nullptr));
    EXPECT_EQ(doc.Text(0, doc.Length()), "baxc");
    ASSERT_TRUE(doc.Undo(nullptr));
    EXPECT_EQ(doc.Text(0, doc.Length()), "x");
    ASSERT_TRUE(doc.Redo(nullptr));
    EXPECT_EQ(doc.Text(0, doc.Length()), "baxc");
    // A new edit ends the redo chain.
    Replace(doc, 0, 0, "e");
    EXPECT_FALSE(doc.CanRedo());
}

TEST(Document, AnEditThatIsNotRecordedEmptiesTheHistory) {
    Document doc;
    Replace(doc, 0, 0, "abc");
    EditRequest r;
    r.from = r.to = 3;
    r.text = "\r";
    // The edit itself is applied, but the earlier "abc" can no longer be undone either, since its
    // recorded positions would not fit the changed text.
    r.mode = UndoMode::kForget;
    doc.Replace(r);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.Text(0, doc.Length()), "abc\r\n");
    EXPECT_EQ(doc.ReportedLineCount(), 1);
}

TEST(Document, SurvivesRandomEditsAndUndoesThemAll) {
    // The fixed seed repeats the same edits on each run, so a failing step number can be
    // reproduced.
    std::mt19937 rng(11);
    const std::string original = "Sub Main\r\n  Print \"hi\"\nEnd Sub\r\rx";
    Document doc;
    doc.SetText(original);
    const char* pieces[] = {"a", "\r\n", "\n", "\r", "xy\r\nz", "", "\t", "\r\n\r\n"};
    for (int step = 0; step < 400; ++step) {
        const Pos len = doc.Length();
        const Pos a = static_cast<Pos>(rng() % (len + 1));
        // A range covers at most 5 positions and is cut at the document's end. It may start or
        // stop inside a break.
        const Pos b = std::min<Pos>(len, a + static_cast<Pos>(rng() % 6));
        Replace(doc, a, b, pieces[rng() % 8]);
        ASSERT_TRUE(doc.Verify()) << step;
    }
    while (doc.Undo(nullptr)) {
    }
    // Comparing the saved bytes instead of the shown text also proves that the mixed CR LF, LF and
    // CR breaks came back.
    EXPECT_EQ(Saved(doc), original);
    while (doc.Redo(nullptr)) {
    }
    EXPECT_TRUE(doc.Verify());
}

}  // namespace
}  // namespace corvane::controls::edit
