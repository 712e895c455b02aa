// Text search in blocks.
#include "codeedit/core/text_search.h"

#include <algorithm>
#include <string>

#include "codeedit/core/words.h"
#include "library/core/char_table.h"

namespace corvane::controls::edit {
namespace {

// Compares the wanted text with the document byte by byte, one block at a time, from the top down
// or the bottom up. SearchText sets the range and cuts the blocks; SameChar rejects most starts on
// their first byte, MatchesAt checks the whole text, and WholeWordAt looks at the neighbours only
// once the bytes match. Consecutive blocks share n - 1 bytes, so a match across a block's edge is
// found and no start is tried twice.
constexpr Pos kBlock = 1 << 16;

bool SameChar(char a, char b, bool matchCase) {
    if (a == b) return true;
    return !matchCase && FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}

bool MatchesAt(const std::string& buf, size_t i, std::string_view what, bool matchCase) {
    for (size_t k = 0; k < what.size(); ++k)
        if (!SameChar(buf[i + k], what[k], matchCase)) return false;
    return true;
}

// The neighbours come from the document, not the block, because a match can touch the block's
// edge.
bool WholeWordAt(const Document& doc, Pos start, Pos end) {
    return !IsWordChar(static_cast<unsigned char>(doc.CharAt(start - 1))) &&
           !IsWordChar(static_cast<unsigned char>(doc.CharAt(end)));
}

}  // namespace

Pos SearchText(const Document& doc, const FindRequest& r, Pos* end) {
    const Pos n = static_cast<Pos>(r.what.size());
    const Pos length = doc.Length();
    // Must come before the loops read what[0]; an empty text matches nowhere.
    if (n == 0) return -1;
    auto found = [&](Pos at) {
        if (end) *end = at + n;
        return at;
    };
    if (r.down) {
        const Pos lo = std::clamp<Pos>(r.from, 0, length);
        const Pos hi = (r.to < 0 || r.to > length) ? length : r.to;
        for (Pos pos = lo; pos + n <= hi;) {
            const Pos blockEnd = std::min(hi, pos + kBlock + n - 1);
            const std::string buf = doc.Text(pos, blockEnd - pos);
            for (size_t i = 0; i + n <= buf.size(); ++i) {
                if (!SameChar(buf[i], r.what[0], r.matchCase) || !MatchesAt(buf, i, r.what, r.matchCase)) continue;
                const Pos at = pos + static_cast<Pos>(i);
                if (!r.wholeWord || WholeWordAt(doc, at, at + n)) return found(at);
            }
            // With n = 3 a full block holds 65538 bytes and offers starts 0 to 65535; the next
            // block begins at 65536.
            pos += static_cast<Pos>(buf.size()) - n + 1;
        }
        return -1;
    }
    const Pos hi = std::clamp<Pos>(r.from, 0, length);
    const Pos lo = r.to < 0 ? 0 : std::min(r.to, length);
    for (Pos blockHi = hi; blockHi - lo >= n;) {
        const Pos blockLo = std::max(lo, blockHi - kBlock - (n - 1));
        const std::string buf = doc.Text(blockLo, blockHi - blockLo);
        for (size_t i = buf.size() - static_cast<size_t>(n) + 1; i-- > 0;) {
            if (!SameChar(buf[i], r.what[0], r.matchCase) || !MatchesAt(buf, i, r.what, r.matchCase)) continue;
            const Pos at = blockLo + static_cast<Pos>(i);
            if (!r.wholeWord || WholeWordAt(doc, at, at + n)) return found(at);
        }
        if (blockLo == lo) break;
        // The highest start in the next block is then blockLo - 1, just below the lowest one tried
        // here.
        blockHi = blockLo + n - 1;
    }
    return -1;
}

}  // namespace corvane::controls::edit
