// Word boundaries by the library's character class table: moving by words, the word under a
// double click, and the answers of EM_FINDWORDBREAK.
#pragma once

#include "codeedit/core/document.h"

namespace corvane::controls::edit {

enum class CharKind { kBlank, kWord, kOther, kBreak };
CharKind KindOf(char c);

// Ctrl+Left and Ctrl+Right: the start of the word before / after a position; a line start or end is
// a stop of its own.
Pos WordLeft(const Document& doc, Pos pos);
Pos WordRight(const Document& doc, Pos pos);
// The run of characters of one kind around a position, within its line (a double click selects it).
void WordAt(const Document& doc, Pos pos, Pos* from, Pos* to);
// The end of the word at or after a position.
Pos WordEnd(const Document& doc, Pos pos);

// EM_FINDWORDBREAK with the rich-edit codes (WB_LEFT 0 ... WB_RIGHTBREAK 7).
int64_t FindWordBreak(const Document& doc, int code, Pos pos);

// Upper-case letters of the ANSI code page to lower case, for searches that ignore case.
unsigned char FoldCase(unsigned char c);

}  // namespace corvane::controls::edit
