// Word boundaries.
#include "codeedit/core/words.h"

#include <algorithm>

#include "library/core/char_table.h"

namespace corvane::controls::edit {
namespace {

// Codes of EM_FINDWORDBREAK and the class flags of WB_CLASSIFY.
enum : int {
    kWbLeft = 0,
    kWbRight = 1,
    kWbIsDelimiter = 2,
    kWbClassify = 3,
    kWbMoveWordLeft = 4,
    kWbMoveWordRight = 5,
    kWbLeftBreak = 6,
    kWbRightBreak = 7,
};
// These bits lie above the class numbers 0 to 3, so both fit in one answer: a blank gives 1 | 0x10
// = 0x11.
enum : int { kWbfIsWhite = 0x10, kWbfBreakLine = 0x20, kWbfBreakAfter = 0x40 };

}  // namespace

// Blanks and line breaks are told apart before the table is asked. The cast keeps bytes from 0x80
// up from becoming negative where char is signed.
CharKind KindOf(char c) {
    if (c == ' ' || c == '\t') return CharKind::kBlank;
    if (c == '\r' || c == '\n') return CharKind::kBreak;
    if (IsWordChar(static_cast<unsigned char>(c))) return CharKind::kWord;
    return CharKind::kOther;
}

// Skips blanks leftwards, then one run of equal kind: in "ab  cd", position 4 goes over the blanks
// to 2 and over the word to 0.
Pos WordLeft(const Document& doc, Pos pos) {
    pos = doc.ClampPos(pos);
    const int line = doc.LineFromPos(pos);
    const Pos start = doc.LineStart(line);
    if (pos <= start) return line > 0 ? doc.LineEnd(line - 1) : 0;
    while (pos > start && KindOf(doc.CharAt(pos - 1)) == CharKind::kBlank) --pos;
    // Nothing but blanks stood before the position. Going on would read the character in front of
    // the line.
    if (pos == start) return pos;
    const CharKind k = KindOf(doc.CharAt(pos - 1));
    while (pos > start && KindOf(doc.CharAt(pos - 1)) == k) --pos;
    return pos;
}

// The reverse order of WordLeft: first the run under the position, then the blanks after it. In
// "ab  cd", 0 goes to 2 and on to 4; from a blank the first step is skipped.
Pos WordRight(const Document& doc, Pos pos) {
    pos = doc.ClampPos(pos);
    const int line = doc.LineFromPos(pos);
    const Pos end = doc.LineEnd(line);
    if (pos >= end) return line + 1 < doc.LineCount() ? doc.LineStart(line + 1) : pos;
    const CharKind k = KindOf(doc.CharAt(pos));
    if (k != CharKind::kBlank)
        while (pos < end && KindOf(doc.CharAt(pos)) == k) ++pos;
    while (pos < end && KindOf(doc.CharAt(pos)) == CharKind::kBlank) ++pos;
    return pos;
}

void WordAt(const Document& doc, Pos pos, Pos* from, Pos* to) {
    pos = doc.ClampPos(pos);
    const int line = doc.LineFromPos(pos);
    const Pos start = doc.LineStart(line);
    const Pos end = doc.LineEnd(line);
    if (start == end) {
        *from = *to = pos;
        return;
    }
    // At the line end there is no character to the right, so the last one of the line is taken.
    Pos at = pos < end ? pos : end - 1;
    // A click just after a word (at a blank or the line end) takes the word before it.
    if (at > start && KindOf(doc.CharAt(at)) != CharKind::kWord && KindOf(doc.CharAt(at - 1)) == CharKind::kWord)
        --at;
    const CharKind k = KindOf(doc.CharAt(at));
    Pos a = at;
    // Starting one past the character keeps the run at least one long.
    Pos b = at + 1;
    while (a > start && KindOf(doc.CharAt(a - 1)) == k) --a;
    while (b < end && KindOf(doc.CharAt(b)) == k) ++b;
    *from = a;
    *to = b;
}

// Unlike WordLeft and WordRight this runs across line ends; with no word ahead it returns the
// document length.
Pos WordEnd(const Document& doc, Pos pos) {
    pos = doc.ClampPos(pos);
    const Pos length = doc.Length();
    while (pos < length && KindOf(doc.CharAt(pos)) != CharKind::kWord) ++pos;
    while (pos < length && KindOf(doc.CharAt(pos)) == CharKind::kWord) ++pos;
    return pos;
}

int64_t FindWordBreak(const Document& doc, int code, Pos pos) {
    pos = std::clamp<Pos>(pos, 0, doc.Length());
    switch (code) {
        case kWbLeft:
        case kWbMoveWordLeft:
        case kWbLeftBreak: return WordLeft(doc, pos);
        case kWbRight:
        case kWbMoveWordRight: return WordRight(doc, pos);
        case kWbRightBreak: return WordEnd(doc, pos);
        case kWbIsDelimiter: return KindOf(doc.CharAt(pos)) != CharKind::kWord ? 1 : 0;
        case kWbClassify:
            switch (KindOf(doc.CharAt(pos))) {
                case CharKind::kWord: return 0;
                case CharKind::kBlank: return 1 | kWbfIsWhite;
                case CharKind::kBreak: return 2 | kWbfBreakLine;
                case CharKind::kOther: return 3 | kWbfBreakAfter;
            }
            return 0;
        default: return 0;
    }
}

unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // 0xC0 to 0xDE map to 0xE0 to 0xFE. 0xD7 is the multiplication sign in Windows-1252 and has no
    // lower case, so it stays.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

}  // namespace corvane::controls::edit
