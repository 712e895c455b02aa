// The hex editor's edit and rich-edit messages: selection in digit positions, text and streams of
// raw bytes, find, clipboard, undo, the modify flag and bookmarks.
#include <richedit.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "hexedit/core/byte_find.h"
#include "hexedit/core/hex_text.h"
#include "hexedit/hexedit_window.h"

namespace corvane::controls {
namespace {

// Big enough for one ReadFile of a good size, small enough to stay in one store chunk.
constexpr size_t kStreamBlock = size_t{1} << 20;
// EM_GETSELTEXT carries no buffer size; the find texts that receive it hold 260 bytes.
constexpr size_t kSelTextMax = 255;
// The clipboard gets the bytes and their text form (three characters a byte); beyond this the
// copy is refused rather than asking the system for hundreds of megabytes.
constexpr int64_t kClipboardMax = int64_t{16} << 20;

// The format is registered on the first call and kept for later ones. Windows gives the same
// number to every program that registers this name, so two running editors can exchange bytes.
UINT BytesFormat() {
    static const UINT format = RegisterClipboardFormatA("Corvane Hex Bytes");
    return format;
}

// Caps only the upper side: 2,147,483,648 comes back as 2,147,483,647, while a negative value
// passes unchanged.
LRESULT Clamp32(int64_t value) { return static_cast<LRESULT>(std::min<int64_t>(value, LONG_MAX)); }

// The caller must have the clipboard open. An empty block still asks for one byte, because a
// movable allocation of size zero has no memory that could be locked.
bool SetClipboardBlock(UINT format, const void* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size == 0 ? 1 : size);
    if (!block) return false;
    void* p = GlobalLock(block);
    if (!p) {
        GlobalFree(block);
        return false;
    }
    if (size) std::memcpy(p, data, size);
    GlobalUnlock(block);
    // Once SetClipboardData succeeds the system owns the block, and freeing it here would pull it
    // from under the clipboard. Only a refused block is still ours to free.
    if (!SetClipboardData(format, block)) {
        GlobalFree(block);
        return false;
    }
    return true;
}

}  // namespace

// Replaces the whole document. A load runs BeginLoad, then pairs of LoadRoom and LoadCommit, and
// ends in either FinishLoad or AbortLoad; StreamIn keeps to the same order.
void HexEditor::LoadBytes(const uint8_t* bytes, size_t count) {
    ByteDocument& doc = state_.doc();
    doc.BeginLoad();
    size_t done = 0;
    while (done < count) {
        // The room offered may be shorter than what was asked for, so the loop goes on until all
        // bytes are committed. A length of zero is taken as out of memory.
        ChunkStore::Room room = doc.LoadRoom(count - done);
        if (room.length == 0) {
            // A failed load leaves an empty document. The caret, selection and other places are
            // reset as well, since they would refer to bytes that are gone.
            doc.AbortLoad();
            doc.Clear();
            state_.ResetPlaces();
            return;
        }
        std::memcpy(room.data, bytes + done, room.length);
        doc.LoadCommit(room.length);
        done += room.length;
    }
    doc.FinishLoad();
    state_.ResetPlaces();
    notice_.clear();
}

// Returns the number of bytes taken in, or 0 with the reason in dwError if the stream failed. With
// SFF_SELECTION the bytes replace the selection, otherwise the whole document; only the first is
// refused in a read-only editor, so a file can still be loaded into one.
LRESULT HexEditor::StreamIn(WPARAM format, EDITSTREAM* stream) {
    if (!stream || !stream->pfnCallback) return 0;
    ByteDocument& doc = state_.doc();
    const bool selection = (format & SFF_SELECTION) != 0;
    if (selection && state_.readOnly()) return 0;
    // Counts what will remain beside the new bytes. With 100 bytes and 10 to 30 selected, 80 stay,
    // so the stream may bring kMaxSize - 80. A full load replaces everything and may use the whole
    // limit.
    const int64_t room = HexEditState::kMaxSize - (selection ? state_.size() - (state_.selectionEnd() - state_.selectionStart()) : 0);
    if (selection) {
        doc.BeginInsertStream();
    } else {
        doc.BeginLoad();
    }
    stream->dwError = 0;
    bool ok = true;
    bool tooLarge = false;
    for (;;) {
        ChunkStore::Room space = doc.LoadRoom(kStreamBlock);
        if (space.length == 0) {
            stream->dwError = ERROR_NOT_ENOUGH_MEMORY;
            ok = false;
            break;
        }
        LONG got = 0;
        // The callback writes straight into the document's own storage, without a buffer in
        // between. Those bytes do not count until LoadCommit, so leaving the loop here drops them.
        const DWORD answer = stream->pfnCallback(stream->dwCookie, space.data, static_cast<LONG>(space.length), &got);
        if (answer != 0) {
            stream->dwError = answer;
            ok = false;
            break;
        }
        // Zero bytes without an error is the normal end of the stream, so ok stays true.
        if (got <= 0) break;
        // A callback that claims more than it was offered is held to the buffer it had.
        const size_t count = std::min(static_cast<size_t>(got), space.length);
        // Tested before the commit, so the loaded size does not pass the limit even for a moment.
        if (doc.loadedSize() + static_cast<int64_t>(count) > room) {
            stream->dwError = ERROR_FILE_TOO_LARGE;
            ok = false;
            tooLarge = true;
            break;
        }
        doc.LoadCommit(count);
    }
    // Read before the load is finished or aborted, because the caret position and the result below
    // still need it.
    const int64_t loaded = doc.loadedSize();
    if (!ok) {
        // All or nothing: half a file in the editor could be saved over the whole one.
        doc.AbortLoad();
        // Painting shows the notice only while the document is empty, so it is set only where it
        // can be seen and where a full load was asked for.
        if (tooLarge && !selection && state_.size() == 0) {
            notice_ = "This file is too large for the hex editor (at most 1 GB).";
        }
        return 0;
    }
    if (selection) {
        // The start is taken before the document changes. With 10 to 30 selected and 5 bytes
        // loaded, 20 bytes give way and the caret lands at 15, just after the new ones.
        const int64_t start = state_.selectionStart();
        doc.FinishInsertStream(start, state_.selectionEnd() - start);
        state_.SetCaret(start + loaded);
    } else {
        doc.FinishLoad();
        state_.ResetPlaces();
        notice_.clear();
        Remeasure();
    }
    return Clamp32(loaded);
}

// Sends the selection or the whole document to the callback and returns the bytes it accepted.
// After a failure that count is short and dwError is set, so a caller has to check dwError and not
// the count alone.
LRESULT HexEditor::StreamOut(WPARAM format, EDITSTREAM* stream) {
    if (!stream || !stream->pfnCallback) return 0;
    const bool selection = (format & SFF_SELECTION) != 0;
    int64_t pos = selection ? state_.selectionStart() : 0;
    const int64_t end = selection ? state_.selectionEnd() : state_.size();
    stream->dwError = 0;
    // No larger than the range needs, and at least one byte so that an empty range still has a
    // valid buffer. A range of 2.5 MB goes out as two full blocks and a half one.
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(kStreamBlock), std::max<int64_t>(end - pos, 1))));
    int64_t written = 0;
    while (pos < end) {
        const size_t n = state_.doc().Read(pos, buffer.data(), static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(buffer.size()), end - pos)));
        size_t sent = 0;
        // The callback may accept less than it is offered; the rest of the block is offered again
        // before the next one is read.
        while (sent < n) {
            LONG done = 0;
            const DWORD answer =
                stream->pfnCallback(stream->dwCookie, buffer.data() + sent, static_cast<LONG>(n - sent), &done);
            if (answer != 0) {
                stream->dwError = answer;
                return Clamp32(written);
            }
            if (done <= 0) {
                // No progress and no error would loop for ever or pass a short file off as saved.
                stream->dwError = ERROR_WRITE_FAULT;
                return Clamp32(written);
            }
            // A callback that claims more than it was given must not push sent past n, or n - sent
            // would wrap round.
            const size_t taken = std::min(static_cast<size_t>(done), n - sent);
            sent += taken;
            written += static_cast<int64_t>(taken);
        }
        pos += static_cast<int64_t>(n);
    }
    return Clamp32(written);
}

// Takes and returns digit positions, two to a byte, while the search itself works in bytes.
// Returns -1 when nothing is found or the pattern is empty or cannot be parsed; chrgText is
// written only on a hit.
LRESULT HexEditor::FindText(WPARAM flags, FINDTEXTEXA* find) {
    if (!find || !find->lpstrText) return -1;
    BytePattern pattern;
    const std::string_view text(find->lpstrText, strnlen(find->lpstrText, 4096));
    if (flags & HXF_HEX) {
        if (!ParseHexPattern(text, &pattern)) return -1;
    } else {
        pattern = TextPattern(text);
    }
    if (pattern.empty()) return -1;
    const int64_t from = find->chrg.cpMin;
    const int64_t to = find->chrg.cpMax;
    int64_t hit;
    if (flags & HXF_DOWN) {
        // Halving rounds down, so a start at digit 7, the second digit of byte 3, searches from
        // byte 3. A negative end is handed on as -1.
        hit = FindForward(state_.doc(), pattern, from < 0 ? 0 : from / 2, to < 0 ? -1 : to / 2);
    } else {
        // -1 asks for the end; anything below it lies before the first byte ("one byte before a
        // match at 0") and finds nothing.
        if (from < -1) return -1;
        hit = FindBackward(state_.doc(), pattern, from == -1 ? -1 : from / 2, to < 0 ? 0 : to / 2);
    }
    if (hit < 0) return -1;
    // A hit at byte 5 with a pattern of 3 bytes is reported as digits 10 to 16, the end being
    // exclusive.
    find->chrgText.cpMin = static_cast<LONG>(hit * 2);
    find->chrgText.cpMax = static_cast<LONG>((hit + static_cast<int64_t>(pattern.size())) * 2);
    return static_cast<LRESULT>(hit * 2);
}

// The caller's buffer must hold 256 characters, the longest text and its terminator. Longer
// selections are cut off silently, and an empty one writes just the terminator.
LRESULT HexEditor::SelectedText(char* buffer) const {
    if (!buffer) return 0;
    const int64_t start = state_.selectionStart();
    std::string text;
    if (state_.pane() == HexPane::kHex) {
        // Two digits a byte: 255 / 2 gives 127 bytes, which make 254 digits.
        const size_t count = static_cast<size_t>(std::min<int64_t>(state_.selectionEnd() - start, kSelTextMax / 2));
        std::vector<uint8_t> bytes(count);
        state_.doc().Read(start, bytes.data(), count);
        text = FormatHex(bytes.data(), count, false);
    } else {
        const size_t count = static_cast<size_t>(std::min<int64_t>(state_.selectionEnd() - start, kSelTextMax));
        text.resize(count);
        state_.doc().Read(start, reinterpret_cast<uint8_t*>(text.data()), count);
        text.resize(strnlen(text.c_str(), count));  // a text stops at a zero byte
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

// Turns a range of digits into whole selected bytes, or into a caret that can stand on either
// digit of a byte. Positions past the end are pulled back to it.
void HexEditor::SetSelectionDigits(int64_t from, int64_t to) {
    const int64_t digits = state_.size() * 2;
    // Must come before the clamping below, which would turn the -1 into the end of the document
    // and lose the special meaning of this pair.
    if (from == 0 && to == -1) return state_.SelectAll();
    if (from < 0) return state_.SetCaret(state_.selectionEnd());  // rich edit: -1 removes the selection
    if (to < 0 || to > digits) to = digits;
    from = std::min(from, digits);
    const int64_t lo = std::min(from, to);
    const int64_t hi = std::max(from, to);
    // Only an empty range keeps the single digit; a selection consists of whole bytes.
    if (lo == hi) {
        const BytePlace place = PlaceOfDigit(lo, state_.size());
        return state_.SetCaret(place.offset, place.nibble);
    }
    // The range keeps its direction: the caret goes to its second end, as with EM_SETSEL.
    if (from <= to) {
        // Rounds outwards so that a byte touched by one digit is included: digits 3 to 5 select
        // bytes 1 up to 3, exclusive, which are bytes 1 and 2.
        state_.Select(lo / 2, (hi + 1) / 2);
    } else {
        state_.Select((hi + 1) / 2, lo / 2);
    }
}

void HexEditor::ScrollSelectionIntoView() {
    if (!active_) return;
    active_->EnsureVisible(state_.selectionStart());
    // The caret comes last so that it decides the final position when a long selection does not
    // fit in the view.
    active_->EnsureVisible(state_.caret());
}

// Returns 1 if there is a bookmark in the given direction and 0 if not. The caret is not moved;
// the line is only reported through the record.
LRESULT HexEditor::Bookmark(bool next, WPARAM wp, LPARAM lp) {
    const int64_t from = static_cast<int32_t>(wp);
    const int64_t line = next ? state_.NextBookmark(from < 0 ? -1 : from) : state_.PreviousBookmark(from < 0 ? -1 : from);
    if (line < 0) return 0;
    // A small lParam is the line state a code editor would take, not a record.
    if (static_cast<ULONG_PTR>(lp) >= 0x10000) {
        auto* record = reinterpret_cast<HexBookmark*>(lp);
        record->editor = hwnd_;
        record->line = static_cast<int32_t>(line);
    }
    return 1;
}

// Everything is read and formatted before the clipboard is opened, so other programs are kept out
// only briefly and a refused copy leaves the old contents in place. The pane decides the form of
// the text, not the exact bytes.
bool HexEditor::Copy() {
    if (!state_.hasSelection()) return false;
    const int64_t start = state_.selectionStart();
    const int64_t count = state_.selectionEnd() - start;
    if (count > kClipboardMax) {
        Refused();
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    state_.doc().Read(start, bytes.data(), bytes.size());
    std::string text;
    if (state_.pane() == HexPane::kHex) {
        text = FormatHex(bytes.data(), bytes.size(), true);
    } else {
        text.resize(bytes.size());
        std::transform(bytes.begin(), bytes.end(), text.begin(), DisplayChar);
    }
    if (!OpenClipboard(hwnd_)) return false;
    // Also makes this window the clipboard's owner, which has to happen before data is set.
    EmptyClipboard();
    // The private format keeps the bytes exact (zero bytes included); the text is for other programs.
    std::vector<uint8_t> block(sizeof(uint32_t) + bytes.size());
    // The length goes in front because GlobalSize may report more than was asked for. Three bytes
    // make a block of seven, and Paste reads the 3 back to know where the data ends.
    const uint32_t length = static_cast<uint32_t>(bytes.size());
    std::memcpy(block.data(), &length, sizeof length);
    if (!bytes.empty()) std::memcpy(block.data() + sizeof length, bytes.data(), bytes.size());
    bool ok = SetClipboardBlock(BytesFormat(), block.data(), block.size());
    // The call stands before && so that the text is offered even when the private format failed;
    // the result is true only if both went in.
    ok = SetClipboardBlock(CF_TEXT, text.c_str(), text.size() + 1) && ok;
    CloseClipboard();
    return ok;
}

bool HexEditor::Cut() {
    if (state_.readOnly()) {
        Refused();
        return false;
    }
    // The deletion runs only after a complete copy, so a selection that is too large or did not
    // reach the clipboard stays in the document.
    return Copy() && state_.DeleteSelection();
}

// Prefers the private format and falls back to text. The data is copied into a local vector and
// the clipboard closed before the document is changed.
bool HexEditor::Paste() {
    if (state_.readOnly()) {
        Refused();
        return false;
    }
    if (!OpenClipboard(hwnd_)) return false;
    std::vector<uint8_t> bytes;
    bool found = false;
    if (HGLOBAL block = GetClipboardData(BytesFormat())) {
        const size_t size = GlobalSize(block);
        if (const auto* p = static_cast<const uint8_t*>(GlobalLock(block))) {
            uint32_t length = 0;
            // This test has to precede the subtraction two lines on, which would wrap for a block
            // smaller than the prefix. Bytes beyond the stated length are ignored.
            if (size >= sizeof length) {
                std::memcpy(&length, p, sizeof length);
                if (length <= size - sizeof length) {
                    bytes.assign(p + sizeof length, p + sizeof length + length);
                    found = true;
                }
            }
            GlobalUnlock(block);
        }
    }
    if (!found) {
        if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
            const size_t size = GlobalSize(block);
            if (const auto* p = static_cast<const char*>(GlobalLock(block))) {
                // Bounded by the block's size, as the text comes from another program and may lack
                // its terminator.
                const std::string text(p, strnlen(p, size));
                GlobalUnlock(block);
                // In the hexadecimal pane a text of digits means those bytes; anything else is
                // taken as characters.
                if (!(state_.pane() == HexPane::kHex && ParseHexBytes(text, &bytes) && !bytes.empty())) {
                    bytes.assign(text.begin(), text.end());
                }
                found = true;
            }
        }
    }
    CloseClipboard();
    if (!found || bytes.empty()) return false;
    return state_.Paste(bytes.data(), bytes.size());
}

bool HexEditor::Clear() {
    if (state_.readOnly()) {
        Refused();
        return false;
    }
    return state_.DeleteSelection();
}

// Positions in these messages are digits, so byte offsets are doubled on the way out and halved on
// the way in. The text messages and stream results count bytes instead.
LRESULT HexEditor::OnEditMessage(UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
    *handled = true;
    switch (msg) {
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lp);
            // The text ends at its first zero byte, so data that may contain zeros has to come
            // through EM_STREAMIN. A null text empties the editor.
            LoadBytes(reinterpret_cast<const uint8_t*>(text ? text : ""), text ? std::strlen(text) : 0);
            return TRUE;
        }
        case WM_GETTEXTLENGTH:
            return Clamp32(state_.size());
        case WM_GETTEXT: {
            if (wp == 0 || !lp) return 0;
            char* out = reinterpret_cast<char*>(lp);
            // The caller's size includes the terminator: room for 10 and a document of 20 bytes
            // gives 9 bytes and a zero. Zero bytes in the data are copied too, so the returned
            // count can exceed what strlen finds.
            const size_t n = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(wp) - 1, state_.size()));
            state_.doc().Read(0, reinterpret_cast<uint8_t*>(out), n);
            out[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case EM_STREAMIN:
            return StreamIn(wp, reinterpret_cast<EDITSTREAM*>(lp));
        case EM_STREAMOUT:
            return StreamOut(wp, reinterpret_cast<EDITSTREAM*>(lp));
        case EM_EXGETSEL: {
            auto* range = reinterpret_cast<CHARRANGE*>(lp);
            if (!range) return 0;
            if (state_.hasSelection()) {
                range->cpMin = static_cast<LONG>(state_.selectionStart() * 2);
                range->cpMax = static_cast<LONG>(state_.selectionEnd() * 2);
            } else {
                // Without a selection both ends are the caret's own digit, so the half of the byte
                // it stands on is kept.
                range->cpMin = range->cpMax = static_cast<LONG>(DigitPosition(state_.caret(), state_.nibble()));
            }
            return 0;
        }
        case EM_EXSETSEL: {
            const auto* range = reinterpret_cast<const CHARRANGE*>(lp);
            if (!range) return 0;
            SetSelectionDigits(range->cpMin, range->cpMax);
            // Reports the end actually set, after clamping and rounding to whole bytes, which may
            // differ from the one asked for.
            return Clamp32(state_.selectionEnd() * 2);
        }
        case EM_GETSEL: {
            const int64_t from = state_.hasSelection() ? state_.selectionStart() * 2 : DigitPosition(state_.caret(), state_.nibble());
            const int64_t to = state_.hasSelection() ? state_.selectionEnd() * 2 : from;
            if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(from);
            if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(to);
            // The packed result has 16 bits for each end. Byte 40,000 is digit 80,000 and does not
            // fit, so -1 tells the caller to use the two pointers, which receive the full values.
            return (from > 0xFFFF || to > 0xFFFF) ? -1 : MAKELRESULT(from, to);
        }
        case EM_SETSEL:
            // Casting to 32 bits first keeps the sign: in a 64-bit build a -1 may arrive as
            // 0xFFFFFFFF and would otherwise read as a huge position.
            SetSelectionDigits(static_cast<int32_t>(wp), static_cast<int32_t>(lp));
            return 0;
        case EM_GETSELTEXT:
            return SelectedText(reinterpret_cast<char*>(lp));
        case EM_REPLACESEL: {
            const char* text = reinterpret_cast<const char*>(lp);
            if (!text || state_.readOnly()) return 0;
            std::vector<uint8_t> bytes;
            // Bit 2 marks the text as hexadecimal digits; the other bits are not looked at.
            // Without it the characters themselves become the bytes.
            if (wp & 2) {
                // A text that is not hexadecimal replaces nothing rather than with garbage.
                if (!ParseHexBytes(text, &bytes)) return 0;
            } else {
                bytes.assign(text, text + std::strlen(text));
            }
            state_.ReplaceSelection(bytes.data(), bytes.size());
            return 0;
        }
        case EM_FINDTEXTEX:
            return FindText(wp, reinterpret_cast<FINDTEXTEXA*>(lp));
        case EM_FORMATRANGE:
            return FormatRange(wp != 0, reinterpret_cast<const FORMATRANGE*>(lp));
        case EM_GETMODIFY:
            return state_.doc().modified() ? TRUE : FALSE;
        case EM_SETMODIFY:
            state_.doc().SetModified(wp != 0);
            return 0;
        case EM_CANUNDO:
            return !state_.readOnly() && state_.doc().CanUndo();
        case EM_CANREDO:
            return !state_.readOnly() && state_.doc().CanRedo();
        case EM_UNDO:
        case WM_UNDO:
            return state_.Undo() ? TRUE : FALSE;
        case EM_REDO:
            return state_.Redo() ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER:
            state_.doc().EmptyUndo();
            return 0;
        case WM_COPY:
            Copy();
            return 0;
        case WM_CUT:
            Cut();
            return 0;
        case WM_PASTE:
            Paste();
            return 0;
        case WM_CLEAR:
            Clear();
            return 0;
        case EM_CANPASTE:
            // Looks only at which formats are on offer, not at their contents, so Paste can still
            // find nothing to insert.
            if (state_.readOnly()) return FALSE;
            if (wp != 0 && wp != CF_TEXT && wp != BytesFormat()) return FALSE;
            return IsClipboardFormatAvailable(BytesFormat()) || IsClipboardFormatAvailable(CF_TEXT);
        case EM_SETREADONLY: {
            // The editing methods ask state_, while other code can read the window style, so both
            // have to change together.
            state_.SetReadOnly(wp != 0);
            const LONG style = GetWindowLongA(hwnd_, GWL_STYLE);
            SetWindowLongA(hwnd_, GWL_STYLE, wp ? (style | ES_READONLY) : (style & ~ES_READONLY));
            return TRUE;
        }
        case EM_GETLINECOUNT:
            return Clamp32(LineCountFor(state_.size()));
        case EM_LINEINDEX: {
            // A negative line means the caret's line. A line past the last one gives -1, and
            // otherwise the result is the digit position of the line's first byte.
            const int64_t line = static_cast<int32_t>(wp) < 0 ? state_.caretLine() : static_cast<int32_t>(wp);
            if (line >= LineCountFor(state_.size())) return -1;
            return Clamp32(LineStartOffset(line) * 2);
        }
        case EM_LINEFROMCHAR:
        case EM_EXLINEFROMCHAR: {
            // The two messages carry the position in different parameters: EM_LINEFROMCHAR in
            // wParam, EM_EXLINEFROMCHAR in lParam.
            const int64_t pos = static_cast<int32_t>(msg == EM_LINEFROMCHAR ? wp : static_cast<WPARAM>(lp));
            if (pos < 0) return Clamp32(state_.caretLine());
            return Clamp32(LineOfOffset(std::min(pos / 2, state_.size())));
        }
        case EM_LINELENGTH: {
            // The parameter is a position inside the line, not a line number; a negative one
            // stands for the caret.
            const int64_t pos = static_cast<int32_t>(wp);
            const int64_t start = LineStartOffset(LineOfOffset(pos < 0 ? state_.caret() : std::min(pos / 2, state_.size())));
            // Only the last line can be short: with 3 bytes left after its start the answer is 6
            // digits. A start at the very end of the document gives 0.
            return Clamp32(std::clamp<int64_t>(state_.size() - start, 0, kBytesPerLine) * 2);
        }
        case EM_GETFIRSTVISIBLELINE:
            return active_ ? Clamp32(active_->topLine()) : 0;
        case EM_LINESCROLL:
            if (active_) {
                active_->SetTopLine(active_->topLine() + static_cast<int32_t>(lp));
                // The horizontal amount is counted in character cells and turned into pixels here,
                // while lines are added as they are.
                active_->SetScrollX(active_->scrollX() + static_cast<int32_t>(wp) * metrics_.layout.cellWidth);
            }
            return TRUE;
        case EM_SCROLLCARET:
            RevealCaret();
            return 0;
        case HXM_SCROLLSEL:
            ScrollSelectionIntoView();
            return 0;
        case EM_HIDESELECTION:
            hideSelection_ = wp != 0;
            return 0;
        case EM_SETEVENTMASK: {
            const DWORD old = eventMask_;
            eventMask_ = static_cast<DWORD>(lp);
            return static_cast<LRESULT>(old);
        }
        case EM_GETEVENTMASK:
            return static_cast<LRESULT>(eventMask_);
        case HXM_HASBOOKMARKS:
            return static_cast<LRESULT>(state_.bookmarkCount());
        case HXM_TOGGLEBOOKMARK:
            return state_.ToggleBookmark(state_.caretLine()) ? 1 : 0;
        case HXM_CLEARBOOKMARKS:
            state_.ClearBookmarks();
            return 0;
        case HXM_NEXTBOOKMARK:
            return Bookmark(true, wp, lp);
        case HXM_PREVBOOKMARK:
            return Bookmark(false, wp, lp);
        case HXM_RESETCHANGES:
            // A nonzero wParam keeps the change marks but turns them into saved ones, which
            // painting shows in another colour; zero resets them.
            if (wp) {
                state_.doc().MarkChangesSaved();
            } else {
                state_.doc().ResetChangeMarks();
            }
            RepaintViews();
            return 0;
        case HXM_GETUNICODE:
        // Accepted without effect: handled stays true, so these do not go on to other processing
        // as unknown messages would.
        case HXM_SETUNICODE:
            return 0;
        default:
            *handled = false;
            return 0;
    }
}

}  // namespace corvane::controls
