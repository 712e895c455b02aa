// Caret movement, typing, deleting, pasting, undo and bookmarks of the hex editing state.
#include "hexedit/core/hex_editing.h"
#include "hexedit/core/hex_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace corvane::controls {
namespace {

void Load(HexEditState& s, const std::string& bytes) {
    ByteDocument& doc = s.doc();
    doc.BeginLoad();
    size_t done = 0;
    while (done < bytes.size()) {
        auto room = doc.LoadRoom(bytes.size() - done);
        std::copy(bytes.begin() + done, bytes.begin() + done + room.length, room.data);
        doc.LoadCommit(room.length);
        done += room.length;
    }
    doc.FinishLoad();
    s.ResetPlaces();
}

std::string Bytes(const HexEditState& s) {
    std::string out(static_cast<size_t>(s.size()), '\0');
    s.doc().Read(0, reinterpret_cast<uint8_t*>(out.data()), out.size());
    return out;
}

// Runs a script of blank-separated actions: a hex digit types it, 'x types the character x,
// < > ^ v move (S< S> extend), and the words name the other keys.
void Play(HexEditState& s, const std::string& script) {
    std::istringstream in(script);
    std::string t;
    while (in >> t) {
        if (t.size() == 1 && HexDigitValue(t[0]) >= 0) {
            s.TypeHexDigit(HexDigitValue(t[0]));
        } else if (t.size() == 2 && t[0] == '\'') {
            s.TypeByte(static_cast<uint8_t>(t[1]));
        } else if (t == "<") { s.MoveLeft(false);
        } else if (t == ">") { s.MoveRight(false);
        } else if (t == "S<") { s.MoveLeft(true);
        } else if (t == "S>") { s.MoveRight(true);
        } else if (t == "^") { s.MoveLines(-1, false);
        } else if (t == "v") { s.MoveLines(1, false);
        } else if (t == "HOME") { s.MoveToLineStart(false);
        } else if (t == "END") { s.MoveToLineEnd(false);
        } else if (t == "SEND") { s.MoveToLineEnd(true);
        } else if (t == "DOCEND") { s.MoveToEnd(false);
        } else if (t == "DEL") { s.DeleteForward();
        } else if (t == "BS") { s.Backspace();
        } else if (t == "INS") { s.SetInsertMode(!s.insertMode());
        } else if (t == "CHARS") { s.SetPane(HexPane::kChars);
        } else if (t == "UNDO") { s.Undo();
        } else if (t == "REDO") { s.Redo();
        } else { FAIL() << "unknown action " << t; }
    }
}

TEST(HexEditing, TypingMovingAndDeletingGiveTheseBytes) {
    struct Case { const char* start; const char* script; const char* want; int64_t caret; int nibble; };
    const Case cases[] = {
        // Overwrite mode: digits go over the high, then the low half of each byte.
        {"ABCD", "4 1 4 2", "ABCD", 2, 0},  // "41 42" is "AB"
        {"ABCD", "6 1", "aBCD", 1, 0},
        {"ABCD", "6", "aBCD", 0, 1},        // 6 over the high digit of 0x41 gives 0x61
        {"AB", "> > 4 3", "ABC", 3, 0},     // past the end both modes append
        {"ABCD", "> 'x 'y", "AxyD", 3, 0},
        // Insert mode: a high digit starts a new byte before the caret's byte.
        {"ABCD", "INS > 5 8", "AXBCD", 2, 0},
        {"ABCD", "INS > 5", "APBCD", 1, 1},
        {"ABCD", "INS CHARS 'x 'y", "xyABCD", 2, 0},
        // Left from a low digit goes to the high digit of the same byte.
        {"ABCD", "> 4 < 5", "ARCD", 1, 1},  // 0x42 -> 0x42 -> 0x52
        // Delete and backspace.
        {"ABCD", "> DEL", "ACD", 1, 0},
        {"ABCD", "DOCEND DEL", "ABCD", 4, 0},
        {"ABCD", "> > BS", "ABCD", 1, 0},   // overwrite mode only steps left
        {"ABCD", "INS > > BS BS BS", "CD", 0, 0},
        {"ABCD", "> S> S> DEL", "AD", 1, 0},
        {"ABCD", "> S> S> INS 'z", "AzD", 2, 0},
        {"ABCD", "> S> S> 'z", "AzCD", 2, 0},   // overwrite replaces the selection's first byte
        // Undo takes back a typed run at once; moving the caret starts a new run.
        {"ABCD", "4 1 4 2 UNDO", "ABCD", 2, 0},
        {"ABCD", "6 1 > 6 2 UNDO", "aBCD", 3, 0},
        {"ABCD", "INS 4 1 4 2 UNDO REDO", "ABABCD", 2, 0},
    };
    for (const auto& c : cases) {
        HexEditState s;
        Load(s, c.start);
        Play(s, c.script);
        EXPECT_EQ(Bytes(s), c.want) << c.script;
        EXPECT_EQ(s.caret(), c.caret) << c.script;
        EXPECT_EQ(s.nibble(), c.nibble) << c.script;
    }
}

TEST(HexEditing, MovesByLinesOfThirtyTwo) {
    HexEditState s;
    Load(s, std::string(100, 'z'));
    struct Case { const char* script; int64_t caret; };
    const Case cases[] = {
        {"v", 32}, {"v v v", 96}, {"v v v v", 100}, {"^", 0}, {"> > v ^", 2},
        {"> > > END", 31}, {"v v v END", 99}, {"DOCEND HOME", 96}, {"v > HOME", 32},
    };
    for (const auto& c : cases) {
        s.SetCaret(0);
        Play(s, c.script);
        EXPECT_EQ(s.caret(), c.caret) << c.script;
    }
    s.SetCaret(3);
    Play(s, "SEND");
    EXPECT_EQ(s.selectionStart(), 3);
    EXPECT_EQ(s.selectionEnd(), 32);
}

TEST(HexEditing, PastesByModeAndRefusesWhenReadOnlyOrTooBig) {
    HexEditState s;
    Load(s, "0123456789");
    s.SetCaret(8);
    const uint8_t four[] = {'a', 'b', 'c', 'd'};
    ASSERT_TRUE(s.Paste(four, 4));  // overwrite: two over, two appended
    EXPECT_EQ(Bytes(s), "01234567abcd");
    EXPECT_EQ(s.caret(), 12);
    s.SetInsertMode(true);
    s.Select(1, 3);
    ASSERT_TRUE(s.Paste(four, 2));
    EXPECT_EQ(Bytes(s), "0ab34567abcd");
    ASSERT_TRUE(s.ReplaceSelection(four, 0) == false);  // nothing selected, nothing given
    s.SetReadOnly(true);
    EXPECT_FALSE(s.Paste(four, 4));
    EXPECT_FALSE(s.TypeHexDigit(1));
    EXPECT_FALSE(s.DeleteForward());
    EXPECT_FALSE(s.Undo());
    EXPECT_EQ(Bytes(s), "0ab34567abcd");
}

TEST(HexEditing, BookmarksMarkLinesAndAreFoundBothWays) {
    HexEditState s;
    Load(s, std::string(320, 'b'));  // lines 0 to 10
    EXPECT_TRUE(s.ToggleBookmark(2));
    EXPECT_TRUE(s.ToggleBookmark(7));
    EXPECT_TRUE(s.ToggleBookmark(9));
    EXPECT_FALSE(s.ToggleBookmark(11)) << "no such line";
    EXPECT_EQ(s.bookmarkCount(), 3u);
    struct Case { bool next; int64_t from; int64_t want; };
    const Case cases[] = {{true, -1, 2}, {true, 2, 7}, {true, 8, 9}, {true, 9, -1},
                          {false, -1, 9}, {false, 9, 7}, {false, 3, 2}, {false, 2, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.next ? s.NextBookmark(c.from) : s.PreviousBookmark(c.from), c.want)
            << (c.next ? "next" : "previous") << " from " << c.from;
    }
    EXPECT_FALSE(s.ToggleBookmark(7));
    EXPECT_EQ(s.NextBookmark(2), 9);
    // Deleting the end drops the marks of lines that are gone.
    s.Select(64, 320);
    s.DeleteSelection();
    EXPECT_EQ(s.bookmarkCount(), 1u);
    EXPECT_EQ(s.NextBookmark(-1), 2);
}

}  // namespace
}  // namespace corvane::controls
