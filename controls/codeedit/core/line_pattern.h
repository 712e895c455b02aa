// Line patterns: the start patterns of the block table and the rows of the auto-format table, compiled
// once and matched against one line of code at a time without allocating.
//
// A pattern describes how a statement begins. The line is read as FreeBASIC reads it: comments (', REM,
// /' ... '/, also one that began on an earlier line) and blanks are skipped, a string counts as one
// operand, and words compare in any letter case and only as whole words. The pattern is matched from
// the first code of the line; "Function" in "Declare Function" or in "x = 1 ' Function" is not where
// a statement begins, so it never matches.
//
// Pattern text (items are separated by blanks, which match any run of blanks, or none next to
// punctuation; "select case" matches "Select  Case" but not "SelectCase"):
//
//   word      A word: letters, digits, '_', and a leading '#' or '$' ("#macro", "end", "elseif").
//   %word     Optional leading words: a run of them may stand first on the line, each any number of
//             times and in any order ("%private %public sub $" takes "Sub", "Private Sub", "Public Sub").
//   $         Operands: at least one item of code, which must not start an assignment ("=", "+=" ...),
//             so "Function = 0" inside a function, or "Property = v", is no block start.
//   #         Any code, also none, up to what follows ("operator#(" is "Operator", anything, "(").
//   !items    The line must not hold the items anywhere after the pattern's first word: the one-line
//             forms "Type T As Integer" (type!as), "Do : x : Loop" (do!loop), "For ... : Next",
//             "While ... : Wend", "Select Case ... End Select" are not blocks.
//   $!items   Operands that run to the end of the line, which must end with the items: "if $! then"
//             takes "If a > b Then" and "If a Then ' note", not the one-line "If a Then b = 1".
//   other     Punctuation stands for itself ("(").
//
// The rest of the line after the pattern is free ("enum" takes "Enum Colors", "next" takes "Next i"),
// with one exception: the single word "asm" takes only a line holding "Asm" alone, because "Asm mov
// eax, 1" is FreeBASIC's one-line assembler statement and opens no block.
//
// A pattern that begins with punctuation ("'{", "'}", "/'") looks for a mark in the text itself: the
// line must begin (after blanks) with that text, comments included. The block-comment opener matches
// only a line that ends inside the comment it opened, so "/' note '/" on one line is no block.
//
// Words are split the same fixed way in patterns and lines, whatever the character table holds at the
// moment (a word character made of '.' for a while must not move block starts); the table and the
// comment delimiters only decide what is a comment. The items look at the first 64 code tokens of a
// line; the "!" and "$!" tails at all of it.
//
// Matching answers the offset of the first character the pattern took (the length of the line's
// indentation, unless a block comment stands before the code), or -1. Matching one pattern splits the
// line anew; to try a table's rows on one line, split it once into a LineCode.
#pragma once

#include "codeedit/core/highlighter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::controls {

struct PatternMatcher;

// The code of one line split into tokens once, so that many patterns (a table's rows) can be matched
// against it. Keep one and reuse it: after the first long line it no longer allocates.
class LineCode {
public:
    enum class Kind : uint8_t { Word, Punct, String };
    struct Token {
        int32_t start;
        int32_t length;
        Kind kind;
    };

    void Assign(std::string_view line, uint32_t inState, const LexRules& rules);
    std::string_view Line() const { return line_; }
    const std::vector<Token>& Tokens() const { return tokens_; }

private:
    friend class LinePattern;
    std::string_view line_;
    const LexRules* rules_ = nullptr;
    std::vector<Token> tokens_;
    uint32_t inDepth_ = 0;
    uint32_t outDepth_ = 0;
    bool opensComment_ = false;  // the line ends deeper in block comments than it began
};

class LinePattern {
public:
    LinePattern() = default;
    explicit LinePattern(std::string_view text);

    bool Empty() const { return mode_ == Mode::None; }
    const std::string& Text() const { return source_; }

    // Offset of the first matched character, or -1. `inState` is the scan state the line starts in
    // (its block-comment depth matters); `rules` give the comment delimiters and comment characters.
    int32_t Match(std::string_view line, uint32_t inState, const LexRules& rules) const;
    // The same against a line split once.
    int32_t Match(const LineCode& code) const;

private:
    enum class Mode : uint8_t { None, Raw, Code };
    enum class ItemKind : uint8_t { Word, Punct, Operands, Skip, OperandsToEnd };
    enum class Tail : uint8_t { None, Absent, Final };
    struct Item {
        ItemKind kind;
        uint16_t offset;  // into text_ for words and punctuation
        uint16_t length;
    };
    friend struct PatternMatcher;
    int32_t RawPrefix(std::string_view line) const;
    bool IsCommentOpener(const LexRules& rules) const;
    int32_t MatchTokens(PatternMatcher& m) const;

    std::string source_;  // as given
    std::string text_;    // lower-cased, trimmed
    Mode mode_ = Mode::None;
    std::vector<Item> options_;
    std::vector<Item> items_;
    std::vector<Item> tail_;
    Tail tailKind_ = Tail::None;
    bool alone_ = false;  // the line must hold nothing but the pattern ("asm")
};

// One row of the block table as the library keeps it: start pattern, end text (alternatives separated
// by "|"), the two middle words and the flags.
struct BlockRow {
    std::string startText;
    std::string endText;
    std::string middle1Text;
    std::string middle2Text;
    uint32_t flags = 0;
    LinePattern start;
    std::vector<LinePattern> ends;  // one per alternative of the end text
    LinePattern middle1;
    LinePattern middle2;

    BlockRow() = default;
    BlockRow(std::string_view startPattern, std::string_view endTexts, std::string_view firstMiddle,
             std::string_view secondMiddle, uint32_t rowFlags);
    // Offset of the match when the line is one of the row's end lines, else -1.
    int32_t MatchEnd(std::string_view line, uint32_t inState, const LexRules& rules) const;
};

}  // namespace corvane::controls
