// Byte search in windows of the document: each window is copied once and searched with
// Boyer-Moore-Horspool (exact patterns) or a masked scan (a trailing half byte).
#include "hexedit/core/byte_find.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace corvane::controls {
namespace {

// Searches a document one window at a time, so memory use depends on the window and pattern size
// and not on the document. FindForward and FindBackward choose the window and copy it with Read,
// SearchBuffer finds a match start inside the copy, and the caller adds the window's offset. The
// constant counts match starts, not bytes: each copy runs a further pattern length minus one, so a
// match crossing into the next window is still found.
constexpr int64_t kWindow = 1 << 18;

bool MatchesAt(const uint8_t* at, const BytePattern& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        // Bits outside the mask are ignored on both sides: mask 0xF0 with value 0x40 accepts 0x40
        // to 0x4F.
        if ((at[i] & p.masks[i]) != (p.values[i] & p.masks[i])) return false;
    }
    return true;
}

// Index of the first (or last) match start in buf[0, starts), where the match must fit in `length`.
int64_t SearchBuffer(const uint8_t* buf, int64_t length, int64_t starts, const BytePattern& p, bool forward) {
    const int64_t m = static_cast<int64_t>(p.size());
    // A short last window has fewer possible starts: 10 bytes and a pattern of 4 leave 7, namely 0
    // to 6.
    starts = std::min(starts, length - m + 1);
    if (starts <= 0) return -1;
    if (p.exact()) {
        if (forward) {
            // The last allowed start is starts - 1, and its match ends right here.
            const uint8_t* end = buf + starts + m - 1;
            std::boyer_moore_horspool_searcher searcher(p.values.begin(), p.values.end());
            const uint8_t* hit = std::search(buf, end, searcher);
            return hit == end ? -1 : hit - buf;
        }
        using Rev = std::reverse_iterator<const uint8_t*>;
        const Rev rbegin(buf + starts + m - 1);
        const Rev rend(buf);
        // Buffer and pattern are both reversed, so the first hit from the back is the last match.
        std::boyer_moore_horspool_searcher searcher(p.values.rbegin(), p.values.rend());
        const Rev hit = std::search(rbegin, rend, searcher);
        if (hit == rend) return -1;
        // hit points at the match's last byte, seen from the end
        return (rend - hit) - m;
    }
    if (forward) {
        for (int64_t s = 0; s < starts; ++s) {
            if (MatchesAt(buf + s, p)) return s;
        }
    } else {
        for (int64_t s = starts - 1; s >= 0; --s) {
            if (MatchesAt(buf + s, p)) return s;
        }
    }
    return -1;
}

}  // namespace

int64_t FindForward(const ByteDocument& doc, const BytePattern& pattern, int64_t from, int64_t limit) {
    const int64_t m = static_cast<int64_t>(pattern.size());
    if (m == 0) return -1;
    if (limit < 0 || limit > doc.size()) limit = doc.size();
    if (from < 0) from = 0;
    std::vector<uint8_t> buf;
    for (int64_t pos = from; pos + m <= limit; pos += kWindow) {
        // With a pattern of 4 a full window is 262147 bytes. Windows overlap by 3, yet no start is
        // tried twice.
        const int64_t length = std::min(kWindow + m - 1, limit - pos);
        buf.resize(static_cast<size_t>(length));
        doc.Read(pos, buf.data(), buf.size());
        const int64_t hit = SearchBuffer(buf.data(), length, kWindow, pattern, true);
        if (hit >= 0) return pos + hit;
    }
    return -1;
}

int64_t FindBackward(const ByteDocument& doc, const BytePattern& pattern, int64_t from, int64_t lowest) {
    const int64_t m = static_cast<int64_t>(pattern.size());
    if (m == 0 || m > doc.size()) return -1;
    if (lowest < 0) lowest = 0;
    int64_t highest = doc.size() - m;
    if (from >= 0) highest = std::min(highest, from);
    std::vector<uint8_t> buf;
    while (highest >= lowest) {
        const int64_t first = std::max(lowest, highest - kWindow + 1);
        const int64_t starts = highest - first + 1;
        buf.resize(static_cast<size_t>(starts + m - 1));
        doc.Read(first, buf.data(), buf.size());
        const int64_t hit = SearchBuffer(buf.data(), static_cast<int64_t>(buf.size()), starts, pattern, false);
        if (hit >= 0) return first + hit;
        // The next window ends just below the lowest start tried; its copy still reaches past that
        // by the pattern length minus one.
        highest = first - 1;
    }
    return -1;
}

}  // namespace corvane::controls
