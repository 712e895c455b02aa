// What the user does in a hex editor, without a window: the caret and selection over a byte
// document, typing digits or characters over or between bytes, deleting, pasting, undo, and the
// bookmarked lines. The window layer turns keys, mouse clicks and messages into these calls.
#pragma once

#include <cstdint>
#include <set>

#include "hexedit/core/byte_document.h"
#include "hexedit/core/hex_layout.h"

namespace corvane::controls {

class HexEditState {
public:
    // Positions travel as digit counts (two per byte) in 32-bit message values, so a document
    // stays below 1 GiB.
    static constexpr int64_t kMaxSize = (int64_t{1} << 30) - 1;

    ByteDocument& doc() { return doc_; }
    const ByteDocument& doc() const { return doc_; }
    int64_t size() const { return doc_.size(); }

    int64_t caret() const { return caret_; }
    int nibble() const { return nibble_; }
    int64_t anchor() const { return anchor_; }
    int64_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int64_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }
    int64_t caretLine() const { return LineOfOffset(caret_); }

    HexPane pane() const { return pane_; }
    void SetPane(HexPane pane);
    bool insertMode() const { return insertMode_; }
    void SetInsertMode(bool on) { insertMode_ = on; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }

    // Caret moves end the running typing step, so undo takes back what was typed in one place.
    void SetCaret(int64_t offset, int nibble = 0, bool extend = false);
    void Select(int64_t anchor, int64_t caret);
    void SelectAll() { Select(0, size()); }
    void MoveLeft(bool extend);
    void MoveRight(bool extend);
    void MoveLines(int64_t lines, bool extend);
    void MoveToLineStart(bool extend);
    void MoveToLineEnd(bool extend);
    void MoveToStart(bool extend) { SetCaret(0, 0, extend); }
    void MoveToEnd(bool extend) { SetCaret(size(), 0, extend); }

    // Edits answer false when refused: read-only, beyond kMaxSize, out of memory, nothing to do.
    // A digit in the hexadecimal pane sets the caret's half byte; in insert mode a high digit first
    // makes a new byte. Past the last byte both modes append.
    bool TypeHexDigit(int value);
    // A character in the character pane: over the caret's byte, or inserted before it.
    bool TypeByte(uint8_t byte);
    bool DeleteForward();  // the selection, else the byte at the caret
    bool Backspace();      // the selection, else the byte before the caret (insert mode) or a step left
    bool DeleteSelection();
    // Puts bytes in place of the selection (or at the caret), always inserting; caret after them.
    bool ReplaceSelection(const uint8_t* bytes, size_t count);
    // Pastes by the mode: insert mode as ReplaceSelection; overwrite mode writes the bytes over the
    // ones from the selection's start (or the caret) on, growing the document only past its end.
    bool Paste(const uint8_t* bytes, size_t count);
    bool Undo();
    bool Redo();

    // After the whole content was replaced (loaded, cleared): caret home, no bookmarks.
    void ResetPlaces();

    // Bookmarks mark lines of 32 bytes.
    bool ToggleBookmark(int64_t line);  // answers whether the line is now marked
    bool IsBookmarked(int64_t line) const { return bookmarks_.count(line) != 0; }
    size_t bookmarkCount() const { return bookmarks_.size(); }
    // The nearest marked line after (before) `from`, or -1; from -1 starts before the first line
    // (after the last line).
    int64_t NextBookmark(int64_t from) const;
    int64_t PreviousBookmark(int64_t from) const;
    void ClearBookmarks() { bookmarks_.clear(); ++bookmarkVersion_; }
    uint64_t bookmarkVersion() const { return bookmarkVersion_; }

private:
    bool Editable(int64_t growth) const;
    void AfterEdit();
    bool WriteAt(int64_t offset, int64_t removeLength, const uint8_t* bytes, size_t count, bool typing);

    ByteDocument doc_;
    int64_t caret_ = 0;
    int64_t anchor_ = 0;
    int nibble_ = 0;
    HexPane pane_ = HexPane::kHex;
    bool insertMode_ = false;
    bool readOnly_ = false;
    std::set<int64_t> bookmarks_;
    uint64_t bookmarkVersion_ = 0;
};

}  // namespace corvane::controls
