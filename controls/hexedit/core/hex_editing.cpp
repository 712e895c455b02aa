// Caret, selection and editing of a hex document.
#include "hexedit/core/hex_editing.h"

#include <algorithm>
#include <iterator>

namespace corvane::controls {

// Keeps one caret, one anchor and a half-byte position over a byte document and turns user actions
// into changes of them. Plain moves end in SetCaret, which closes the undo group and clamps. Edits
// work out a range from the mode and the selection, let the document replace it, and only on
// success set the places directly and run AfterEdit, so a refused edit leaves them as they were.
// The character pane has no half bytes, hence the reset here.
void HexEditState::SetPane(HexPane pane) {
    pane_ = pane;
    if (pane_ == HexPane::kChars) nibble_ = 0;
}

void HexEditState::SetCaret(int64_t offset, int nibble, bool extend) {
    doc_.CloseUndoGroup();
    caret_ = std::clamp<int64_t>(offset, 0, size());
    // The low digit can hold the caret only on an existing byte in the hexadecimal pane, and not
    // while a selection is being extended. The append place at size() always starts with a high
    // digit.
    nibble_ = (extend || pane_ == HexPane::kChars || caret_ >= size()) ? 0 : (nibble ? 1 : 0);
    if (!extend) anchor_ = caret_;
}

void HexEditState::Select(int64_t anchor, int64_t caret) {
    doc_.CloseUndoGroup();
    anchor_ = std::clamp<int64_t>(anchor, 0, size());
    caret_ = std::clamp<int64_t>(caret, 0, size());
    nibble_ = 0;
}

void HexEditState::MoveLeft(bool extend) {
    if (!extend && hasSelection()) return SetCaret(selectionStart());
    // From the low digit a step left goes to the high digit of the same byte; Backspace in
    // overwrite mode relies on this.
    if (!extend && nibble_ == 1) return SetCaret(caret_, 0);
    SetCaret(caret_ - 1, 0, extend);
}

void HexEditState::MoveRight(bool extend) {
    if (!extend && hasSelection()) return SetCaret(selectionEnd());
    SetCaret(caret_ + 1, 0, extend);
}

void HexEditState::MoveLines(int64_t lines, bool extend) {
    int64_t target = caret_ + lines * kBytesPerLine;
    // Going up past the top keeps the column on the first line: from 40 by -3 lines the target is
    // -56, so the caret lands on 40 % 32 = 8. From the first line itself it goes to 0.
    if (target < 0) target = lines < 0 && caret_ >= kBytesPerLine ? caret_ % kBytesPerLine : 0;
    SetCaret(target, extend ? 0 : nibble_, extend);
}

void HexEditState::MoveToLineStart(bool extend) { SetCaret(LineStartOffset(caretLine()), 0, extend); }

void HexEditState::MoveToLineEnd(bool extend) {
    // The line's last byte; on the line after a full last line only the append place is left.
    const int64_t start = LineStartOffset(caretLine());
    // Selecting to the end takes the whole line in.
    if (extend) return SetCaret(std::min(start + kBytesPerLine, size()), 0, true);
    // With 40 bytes and the caret at 35, the line starts at 32 and the result is min(63, 39) = 39.
    // With 64 bytes and the caret at 64, start equals the size and the caret stays there.
    SetCaret(start >= size() ? size() : std::min(start + kBytesPerLine - 1, size() - 1), 0, extend);
}

bool HexEditState::Editable(int64_t growth) const {
    return !readOnly_ && size() + growth <= kMaxSize;
}

void HexEditState::AfterEdit() {
    caret_ = std::clamp<int64_t>(caret_, 0, size());
    anchor_ = std::clamp<int64_t>(anchor_, 0, size());
    if (caret_ >= size()) nibble_ = 0;
    // Marks on lines that no longer exist would point nowhere.
    const int64_t lastLine = LineOfOffset(size());
    // The set is sorted, so its last entry tells whether a mark lies too far down. The version
    // rises only when marks are really dropped. With 64 bytes lastLine is 2, so the empty append
    // line keeps its mark.
    if (!bookmarks_.empty() && *bookmarks_.rbegin() > lastLine) {
        bookmarks_.erase(bookmarks_.upper_bound(lastLine), bookmarks_.end());
        ++bookmarkVersion_;
    }
}

bool HexEditState::WriteAt(int64_t offset, int64_t removeLength, const uint8_t* bytes, size_t count, bool typing) {
    // Growth is the net change and may be negative: putting 1 byte in place of 5 passes as -4.
    if (!Editable(static_cast<int64_t>(count) - removeLength)) return false;
    return doc_.Replace(offset, removeLength, bytes, count, typing);
}

bool HexEditState::TypeHexDigit(int value) {
    if (value < 0 || value > 15) return false;
    if (hasSelection()) {
        // Insert mode: the digit starts a new byte in place of the selection. Overwrite mode: it
        // goes over the high digit of the selection's first byte, as without a selection.
        const int64_t start = selectionStart();
        bool ok;
        if (insertMode_) {
            const uint8_t b = static_cast<uint8_t>(value << 4);
            ok = WriteAt(start, selectionEnd() - start, &b, 1, true);
        } else {
            // Only the high digit changes: A typed over 3C gives AC. The other selected bytes
            // stay.
            const uint8_t b = static_cast<uint8_t>(value << 4 | (doc_.ByteAt(start) & 0x0F));
            ok = WriteAt(start, 1, &b, 1, true);
        }
        if (!ok) return false;
        // The places are set directly because SetCaret would close the undo group and split a run
        // of typing into several steps.
        caret_ = anchor_ = start;
        nibble_ = 1;
        AfterEdit();
        return true;
    }
    bool ok;
    // Insert mode makes a byte only for the high digit. Typing 4 and then A first inserts 40 with
    // the caret on its low digit; the second digit takes the other branch, turns the byte into 4A
    // and moves on.
    if (caret_ >= size() || (insertMode_ && nibble_ == 0)) {
        const uint8_t b = static_cast<uint8_t>(value << 4);
        ok = WriteAt(caret_, 0, &b, 1, true);
        if (ok) nibble_ = 1;
    } else {
        const uint8_t old = doc_.ByteAt(caret_);
        const uint8_t b = nibble_ == 0 ? static_cast<uint8_t>(value << 4 | (old & 0x0F))
                                       : static_cast<uint8_t>((old & 0xF0) | value);
        ok = WriteAt(caret_, 1, &b, 1, true);
        if (ok) {
            if (nibble_ == 0) {
                nibble_ = 1;
            } else {
                nibble_ = 0;
                ++caret_;
            }
        }
    }
    if (!ok) return false;
    // The anchor must follow the caret, or the step to the next byte would look like a selection.
    anchor_ = caret_;
    AfterEdit();
    return true;
}

bool HexEditState::TypeByte(uint8_t byte) {
    int64_t at = caret_;
    int64_t remove = 0;
    if (hasSelection()) {
        at = selectionStart();
        // Overwrite mode replaces just the first selected byte and drops the selection; insert
        // mode replaces the whole range.
        remove = insertMode_ ? selectionEnd() - at : 1;
    } else if (!insertMode_ && caret_ < size()) {
        remove = 1;
    }
    if (!WriteAt(at, remove, &byte, 1, true)) return false;
    caret_ = anchor_ = at + 1;
    nibble_ = 0;
    AfterEdit();
    return true;
}

bool HexEditState::DeleteSelection() {
    if (!hasSelection() || readOnly_) return false;
    const int64_t start = selectionStart();
    if (!doc_.Replace(start, selectionEnd() - start, nullptr, 0)) return false;
    caret_ = anchor_ = start;
    nibble_ = 0;
    AfterEdit();
    return true;
}

bool HexEditState::DeleteForward() {
    if (hasSelection()) return DeleteSelection();
    if (readOnly_ || caret_ >= size()) return false;
    if (!doc_.Replace(caret_, 1, nullptr, 0, true)) return false;
    nibble_ = 0;
    anchor_ = caret_;
    AfterEdit();
    return true;
}

bool HexEditState::Backspace() {
    if (hasSelection()) return DeleteSelection();
    // Overwrite mode removes nothing here, it only steps left, so this works in a read-only
    // document too.
    if (!insertMode_) {
        if (caret_ == 0 && nibble_ == 0) return false;
        MoveLeft(false);
        return true;
    }
    if (readOnly_ || caret_ == 0) return false;
    if (!doc_.Replace(caret_ - 1, 1, nullptr, 0, true)) return false;
    caret_ = anchor_ = caret_ - 1;
    nibble_ = 0;
    AfterEdit();
    return true;
}

bool HexEditState::ReplaceSelection(const uint8_t* bytes, size_t count) {
    const int64_t start = selectionStart();
    const int64_t length = selectionEnd() - start;
    if (length == 0 && count == 0) return false;
    if (!WriteAt(start, length, bytes, count, false)) return false;
    caret_ = anchor_ = start + static_cast<int64_t>(count);
    nibble_ = 0;
    AfterEdit();
    return true;
}

bool HexEditState::Paste(const uint8_t* bytes, size_t count) {
    if (count == 0) return false;
    if (insertMode_) return ReplaceSelection(bytes, count);
    const int64_t start = selectionStart();
    // Only the selection's start counts, not its end. Pasting 5 bytes at offset 8 of a 10-byte
    // document replaces 2 and appends 3, giving 13.
    const int64_t over = std::min<int64_t>(static_cast<int64_t>(count), size() - start);
    if (!WriteAt(start, over, bytes, count, false)) return false;
    caret_ = anchor_ = start + static_cast<int64_t>(count);
    nibble_ = 0;
    AfterEdit();
    return true;
}

bool HexEditState::Undo() {
    ByteDocument::Touched t{};
    if (readOnly_ || !doc_.Undo(&t)) return false;
    // The touched range becomes the selection, with the caret at its end; a length of 0 leaves a
    // bare caret.
    anchor_ = t.offset;
    caret_ = t.offset + t.length;
    nibble_ = 0;
    AfterEdit();
    return true;
}

bool HexEditState::Redo() {
    ByteDocument::Touched t{};
    if (readOnly_ || !doc_.Redo(&t)) return false;
    anchor_ = t.offset;
    caret_ = t.offset + t.length;
    nibble_ = 0;
    AfterEdit();
    return true;
}

void HexEditState::ResetPlaces() {
    caret_ = anchor_ = 0;
    nibble_ = 0;
    bookmarks_.clear();
    ++bookmarkVersion_;
}

bool HexEditState::ToggleBookmark(int64_t line) {
    ++bookmarkVersion_;
    // Erasing comes before the range check, so an existing mark can be removed wherever it lies.
    if (bookmarks_.erase(line) != 0) return false;
    if (line < 0 || line > LineOfOffset(size())) return false;
    bookmarks_.insert(line);
    return true;
}

int64_t HexEditState::NextBookmark(int64_t from) const {
    auto it = from < 0 ? bookmarks_.begin() : bookmarks_.upper_bound(from);
    return it == bookmarks_.end() ? -1 : *it;
}

int64_t HexEditState::PreviousBookmark(int64_t from) const {
    if (bookmarks_.empty()) return -1;
    if (from < 0) return *bookmarks_.rbegin();
    // The first mark not before `from` is found and then stepped back over: with marks 2 and 5,
    // from 5 gives 2. Stepping back from begin() would be undefined, hence the check.
    auto it = bookmarks_.lower_bound(from);
    if (it == bookmarks_.begin()) return -1;
    return *std::prev(it);
}

}  // namespace corvane::controls
