// The editor's smaller tools that the program drives by message: repainting, the tab lock, the word
// at the caret and word replacement, trailing blanks, case and indentation conversion of a
// selection, block mode and block insert, and bracket matching at the caret.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "codeedit/code_editor.h"
#include "codeedit/editor_library.h"
#include "codeedit/core/column_block.h"
#include "codeedit/core/words.h"
#include "library/core/char_table.h"

namespace corvane::controls {
namespace {

using edit::Pos;

// Copies a text into a caller's buffer of `size` bytes (0 taken as 256), always ending it.
LRESULT CopyOut(const std::string& text, WPARAM size, LPARAM buffer) {
    // A null buffer writes nothing. The answer is the length copied, not the full length: "hello"
    // with size 4 leaves "hel" and answers 3.
    char* out = reinterpret_cast<char*>(buffer);
    if (!out) return 0;
    const size_t room = size ? static_cast<size_t>(size) : 256;
    const size_t n = std::min(text.size(), room - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

// The cast keeps characters above 127 from turning negative where char is signed.
bool IsWord(char c) { return IsWordChar(static_cast<unsigned char>(c)); }

}  // namespace

// Replaces a range as one undoable step and shows the result.
void CodeEditor::ReplaceRange(EditSurface& s, Pos from, Pos to, const std::string& text) {
    // Takes the selection into the edit before the text changes. It neither moves the selection
    // nor commits, so the cases in ToolMessage do that after their last edit.
    edit::EditRequest r;
    r.from = from;
    r.to = to;
    r.text = text;
    r.before = s.view().sel();
    doc_.Replace(r);
}

int CodeEditor::TabColumns(const std::string& blanks) const {
    int col = 0;
    // A tab jumps to the next multiple of the tab size. With size 4, blank, tab, blank count 1,
    // then (1 / 4 + 1) * 4 = 4, then 5.
    for (char c : blanks) col = c == '\t' ? (col / metrics_.tabSize + 1) * metrics_.tabSize : col + 1;
    return col;
}

std::string CodeEditor::WordAround(Pos pos, Pos* start) const {
    const int line = doc_.LineFromPos(pos);
    const Pos lineStart = doc_.LineStart(line);
    const std::string text = doc_.LineText(line);
    // The word grows both ways from here, so a position at its start, inside it or just behind it
    // finds the same word. Between two non-word characters the result is empty and the start is
    // the position itself.
    size_t a = static_cast<size_t>(pos - lineStart);
    size_t b = a;
    while (a > 0 && IsWord(text[a - 1])) --a;
    while (b < text.size() && IsWord(text[b])) ++b;
    if (start) *start = lineStart + static_cast<Pos>(a);
    return text.substr(a, b - a);
}

std::string CodeEditor::WordEndingAt(Pos pos, Pos* start) const {
    const int line = doc_.LineFromPos(pos);
    const Pos lineStart = doc_.LineStart(line);
    const std::string text = doc_.LineText(line);
    // Only characters before the position count: position 3 in "foobar" gives "foo". The minimum
    // keeps a position within the line break from reading past the line's text.
    const size_t b = std::min(text.size(), static_cast<size_t>(pos - lineStart));
    size_t a = b;
    while (a > 0 && IsWord(text[a - 1])) --a;
    *start = lineStart + static_cast<Pos>(a);
    return text.substr(a, b - a);
}

// The brackets that match around the caret: a bracket of the set just before or at the caret and its
// partner, found over at most a bounded stretch of text.
void CodeEditor::MatchBrackets(EditSurface& s) {
    // Cleared first, so each early return below leaves no pair marked.
    bracketA_ = bracketB_ = -1;
    const std::string& set = SharedEditors().brackets;
    // In "({[,)}],_" the openers run up to the first comma and the closers up to the second; what
    // follows is ignored. A set without a comma turns matching off.
    const size_t comma = set.find(',');
    if (comma == std::string::npos) return;
    const std::string open = set.substr(0, comma);
    std::string close = set.substr(comma + 1);
    if (const size_t c2 = close.find(','); c2 != std::string::npos) close.resize(c2);
    const Pos caret = s.view().sel().caret;
    // The character behind the caret is tried first. When it is no bracket or finds no partner,
    // the one before the caret gets its turn.
    for (Pos at : {caret, caret - 1}) {
        if (at < 0 || at >= doc_.Length()) continue;
        const char c = doc_.CharAt(at);
        const size_t o = open.find(c);
        const size_t k = close.find(c);
        if (o == std::string::npos && k == std::string::npos) continue;
        // Brackets pair by their index in the two lists, and an opener searches forward, a closer
        // backward. One with no counterpart at its index gets partner 0 and is passed over.
        const bool forward = o != std::string::npos && o < close.size();
        const char self = c;
        const char partner = forward ? close[o] : (k < open.size() ? open[k] : 0);
        if (!partner) continue;
        // The scan starts on the bracket itself, so depth begins at 1 and nested pairs cancel out.
        // In "(a(b))" from the first bracket it runs 1, 2, 1, 0 and stops at the last one.
        // Characters are compared as they stand, so brackets in strings and comments count too.
        int depth = 0;
        const Pos limit = 200000;
        for (Pos p = at, steps = 0; p >= 0 && p < doc_.Length() && steps < limit; p += forward ? 1 : -1, ++steps) {
            const char x = doc_.CharAt(p);
            if (x == self) ++depth;
            else if (x == partner && --depth == 0) {
                bracketA_ = at;
                bracketB_ = p;
                return;
            }
        }
    }
}

LRESULT CodeEditor::ToolMessage(EditSurface& s, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
    *handled = true;
    // Going through LONG keeps a line of -1 negative, so the range check refuses it. Both values
    // are worked out for every message, but mean something only where wParam is a line.
    const int line = static_cast<int>(static_cast<LONG>(wp));
    const bool lineOk = line >= 0 && line < doc_.LineCount();
    switch (msg) {
        case EDM_REPAINT:
        case EDM_REPAINTLINE:
            // Both messages repaint every surface in full, whatever line was passed; an entry may
            // be null.
            for (EditSurface* each : surfaces_)
                if (each) each->Refresh(true);
            return 0;
        case EDM_SETTABLOCK:
            // The lock is kept in the button's check state, from which EDM_GETTABLOCK reads it
            // back.
            CheckDlgButton(hwnd_, kEditButtonLock, wp ? BST_CHECKED : BST_UNCHECKED);
            return 0;
        case EDM_GETTABLOCK: return IsDlgButtonChecked(hwnd_, kEditButtonLock) == BST_CHECKED ? 1 : 0;
        case EDM_NOCOMPLETION: return (mode_ & kModeBlock) || s.view().columnMode() ? 1 : 0;
        case EDM_GETWORD: return CopyOut(WordAround(s.view().sel().caret, nullptr), wp, lp);
        case EDM_WORDBEFORE: {
            // The word that ends at the position (after a character typed behind it, one before).
            const Pos at = doc_.ClampPos(static_cast<Pos>(static_cast<LONG>(wp)));
            Pos start = at;
            std::string word = WordEndingAt(at, &start);
            // After "foo(" position 4 has no word ending at it, so position 3 is tried and gives
            // "foo". The answer is -1 when both fail, since 0 is a valid start.
            if (word.empty() && at > 0) word = WordEndingAt(at - 1, &start);
            CopyOut(word, 256, lp);
            return word.empty() ? -1 : static_cast<LRESULT>(start);
        }
        case EDM_REPLACEWORD: {
            const char* text = reinterpret_cast<const char*>(lp);
            if (!text) return 0;
            Pos start = 0;
            const std::string word = WordAround(doc_.ClampPos(static_cast<Pos>(static_cast<LONG>(wp))), &start);
            // Without a word, or when it already reads like the new text, no undo step is made.
            if (word.empty() || word == text) return 0;
            // The old offsets are put back unchanged, which relies on the new text being as long
            // as the word.
            const edit::Selection keep = s.view().sel();
            ReplaceRange(s, start, start + static_cast<Pos>(word.size()), text);
            s.view().SetSelection(keep.anchor, keep.caret);
            Commit(s, true, false);
            return 0;
        }
        case EDM_TRIMLINE: {
            if (!lineOk) return 0;
            const std::string text = doc_.LineText(line);
            size_t n = text.size();
            while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
            // Returns before any edit, so a line without trailing blanks adds no undo step.
            if (n == text.size()) return 0;
            const Pos start = doc_.LineStart(line);
            const edit::Selection keep = s.view().sel();
            ReplaceRange(s, start + static_cast<Pos>(n), start + static_cast<Pos>(text.size()), "");
            // Trimming the end of the text can leave the old offsets beyond it, hence the limit.
            s.view().SetSelection(std::min(keep.anchor, doc_.Length()), std::min(keep.caret, doc_.Length()));
            Commit(s, true, false);
            return static_cast<LRESULT>(text.size() - n);
        }
        case EDM_CONVERTSEL: {
            // 0: leading tabs become blanks, 1: leading blanks become tabs; 2 and 3: the keywords of
            // the selection to upper or lower case (every letter in a plain text file).
            if (readOnly()) return 0;
            edit::View& v = s.view();
            const bool column = v.columnMode();
            // Block and selection are copied before the edits, which use them to find each line's
            // range and afterwards to restore the selection.
            const edit::ColumnBlock block = v.column();
            const edit::Selection sel = v.sel();
            std::vector<int> lines;
            if (column) {
                lines = edit::ColumnLines(doc_, block);
            } else {
                const int first = doc_.LineFromPos(sel.Min());
                int last = doc_.LineFromPos(sel.Max());
                // A selection that ends at the very start of a line does not take that line in.
                if (last > first && sel.Max() == doc_.LineStart(last)) --last;
                for (int l = first; l <= last; ++l) lines.push_back(l);
            }
            if (lines.empty()) return 0;
            const bool letters = Language() == ScanLanguage::Plain;
            const CaseMode mode = wp == 2 ? CaseMode::Upper : CaseMode::Lower;
            doc_.BeginGroup();
            for (int l : lines) {
                const std::string text = doc_.LineText(l);
                // Read anew for each line, as edits to the lines above may have moved it. The line
                // numbers hold, since no edit here adds or removes a line break.
                const Pos start = doc_.LineStart(l);
                Pos from = start;
                Pos to = start + static_cast<Pos>(text.size());
                std::string out;
                if (wp >= 2) {
                    if (column) {
                        edit::ColumnSpan(doc_, metrics_.tabSize, l, block.Left(), block.Right(), &from, &to);
                    } else if (!sel.Empty()) {
                        from = std::max(sel.Min(), start);
                        to = std::min(sel.Max(), to);
                    }
                    // The whole line is converted and only the selected part taken from it, so a
                    // word cut by the selection is still recognised: "rin" selected in the keyword
                    // "print" gives "pRINt".
                    std::string converted = text;
                    if (letters) {
                        for (char& c : converted)
                            c = static_cast<char>(wp == 2 ? std::toupper(static_cast<unsigned char>(c))
                                                          : std::tolower(static_cast<unsigned char>(c)));
                    } else {
                        // Keywords only: names, strings and comments keep the case they were written in.
                        const ScanConfig& scan = Colouring(l);
                        ConvertLineCase(converted, InState(l), scan, mode, kindRuns_);
                    }
                    out = converted.substr(static_cast<size_t>(from - start), static_cast<size_t>(to - from));
                } else {
                    size_t n = 0;
                    while (n < text.size() && (text[n] == ' ' || text[n] == '\t')) ++n;
                    // The width in columns is kept. With tab size 4, a tab and two blanks make 6
                    // columns: one tab and two blanks for 1, six blanks for 0.
                    const int cols = TabColumns(text.substr(0, n));
                    out = wp == 1 ? std::string(static_cast<size_t>(cols / metrics_.tabSize), '\t') +
                                        std::string(static_cast<size_t>(cols % metrics_.tabSize), ' ')
                                  : std::string(static_cast<size_t>(cols), ' ');
                    to = start + static_cast<Pos>(n);
                }
                // Lines that already read as wanted get no edit.
                if (out != text.substr(static_cast<size_t>(from - start), static_cast<size_t>(to - from)))
                    ReplaceRange(s, from, to, out);
            }
            doc_.EndGroup();
            // The selection keeps its lines (a column selection its rectangle, when the case changed).
            const int first = lines.front();
            const int last = lines.back();
            // A case change keeps every length, so the old positions still fit. An indent change
            // does not, so a selection is rebuilt from its line numbers and then covers whole
            // lines.
            if (column && wp >= 2)
                v.SetColumnBlock(block);
            else if (sel.Empty() && !column)
                v.SetSelection(doc_.ClampPos(sel.caret), doc_.ClampPos(sel.caret));
            else if (wp >= 2)
                v.SetSelection(sel.anchor, sel.caret);
            else
                v.SetSelection(doc_.LineStart(first), doc_.LineEnd(last));
            Commit(s, true, false);
            return 0;
        }
        case EDM_SETMODE:
            // The other flags stay: mode 4 with wParam 2 becomes 6, and with wParam 0 it is 4
            // again.
            mode_ = (mode_ & ~kModeBlock) | (static_cast<uint32_t>(wp) & kModeBlock);
            return 0;
        case EDM_BLOCKINSERT: {
            // The text goes in at the selection start's column on every line of the selection.
            const char* text = reinterpret_cast<const char*>(lp);
            if (!text || !*text || readOnly()) return 0;
            if (s.view().columnMode()) {
                // At the rectangle's left column on each of its lines, the rectangle's text kept.
                edit::ColumnBlock at = s.view().column();
                // A rectangle without width makes the replacement a pure insertion.
                at.anchorCol = at.caretCol = at.Left();
                s.view().SetColumnBlock(at);
                s.view().ColumnReplace({text});
                Commit(s, true, false);
                return 0;
            }
            const edit::Selection sel = s.view().sel();
            const int first = doc_.LineFromPos(sel.Min());
            const int last = doc_.LineFromPos(sel.Max());
            // Counted in characters, so a tab is one. It is fixed before the first edit, as the
            // insertions move the text.
            const Pos column = sel.Min() - doc_.LineStart(first);
            doc_.BeginGroup();
            for (int l = first; l <= last; ++l) {
                const Pos start = doc_.LineStart(l);
                const Pos length = doc_.LineLength(l);
                std::string insert = text;
                // With column 6 and a line of 4 characters, two blanks go before the text, which
                // is inserted at 4 and so lands at column 6.
                if (length < column) insert.insert(0, static_cast<size_t>(column - length), ' ');
                const Pos at = start + std::min(column, length);
                ReplaceRange(s, at, at, insert);
            }
            doc_.EndGroup();
            Commit(s, true, false);
            return 0;
        }
        case EDM_MATCHBRACKETS:
            if (lp) SharedEditors().brackets = reinterpret_cast<const char*>(lp);  // library-wide
            // A message that brings a new set only stores it; the pair is matched when both
            // arguments are 0. The repaint follows even without a match, so that a former pair
            // disappears.
            if (wp == 0 && lp == 0) {
                MatchBrackets(s);
                RepaintAll();
            }
            return 0;
        default: *handled = false; return 0;
    }
}

}  // namespace corvane::controls
