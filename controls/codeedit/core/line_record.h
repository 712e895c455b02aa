// One record per line of a document: its length, how the line ended in the file, and the data that
// belongs to the line (state, marks, ids, colouring state), which moves with the line as text is
// inserted and erased above it.
#pragma once

#include <cstdint>

namespace corvane::controls::edit {

// How a line ended in the file it came from. Inside the editor every line break is the two
// characters CR LF, as the Windows edit controls report them; the kind only matters when the text
// is written out again, so that lines keep the bytes they were read with.
enum class Break : uint8_t {
    kNone = 0,  // the last line
    kCrLf = 1,
    kLf = 2,
    kCr = 3,
};

// Per-line flag bits.
enum LineFlag : uint8_t {
    kLineHidden = 0x01,  // folded away: takes no row on screen
    kLineSeparator = 0x02,      // a block start drawn with a separator line above it
    kLineClaimedFirst = 0x04,   // inside a block of a row with flag 64 (marked by the program)
    kLineClaimedSecond = 0x08,  // inside a block of a row with flag 128
};

// The changed mark of a line.
enum ChangeMark : uint8_t {
    kUnchanged = 0,
    kChanged = 1,  // edited since it was loaded or saved
    kSaved = 2,    // edited, and saved since
};

// The data that travels with a line. A new line starts with all of it zero.
struct LineData {
    int32_t lineId;
    int32_t errorId;
    uint32_t colourState;  // state the colouring hands on at the line's end (comment depth, assembler block)
    uint8_t state;         // line state
    uint8_t flags;         // LineFlag bits
    uint8_t changed;       // ChangeMark
    uint8_t spare;
};

struct LineRecord {
    int32_t length;  // characters, without the line break
    Break brk;
    uint8_t pad[3];
    LineData data;
};

static_assert(sizeof(LineRecord) == 24, "line records are packed by hand");

inline constexpr int BreakWidth(Break b) { return b == Break::kNone ? 0 : 2; }

}  // namespace corvane::controls::edit
