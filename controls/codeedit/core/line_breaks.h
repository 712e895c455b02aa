// Turns text as it arrives (from a file, the clipboard or a message) into the editor's form, where
// every line break is CR LF, and remembers which kind each break was.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "codeedit/core/line_record.h"

namespace corvane::controls::edit {

// CR LF, a lone LF and a lone CR each count as one line break. Appends the text with every break
// written as CR LF to `out`, and the kind of each break, in order, to `kinds`.
void NormalizeBreaks(std::string_view raw, std::string& out, std::vector<Break>& kinds);

// The bytes a break of that kind is written as.
std::string_view BreakBytes(Break b);

// Splits text in stream form (chunk after chunk) into lines, also when a CR LF pair is cut between
// two chunks.
class LineSplitter {
public:
    // Calls line(const char* p, size_t n, Break b, int inChunk) for every line completed by this
    // chunk's bytes, where [p, p+n) is the part of the line that lies in this chunk and inChunk the
    // number of the break's bytes at p+n that lie in it (a CR LF cut between chunks has 1 or 0 here).
    // Pieces that end no line go to text(p, n).
    template <typename LineFn, typename TextFn>
    void Feed(const char* data, size_t size, LineFn line, TextFn text);
    // Ends the stream; answers whether a CR was still waiting (it then ends a line).
    bool pending() const { return pendingCr_; }
    bool TakePendingCr() {
        const bool had = pendingCr_;
        pendingCr_ = false;
        return had;
    }

private:
    bool pendingCr_ = false;
};

template <typename LineFn, typename TextFn>
void LineSplitter::Feed(const char* data, size_t size, LineFn line, TextFn text) {
    const char* p = data;
    const char* end = data + size;
    if (pendingCr_ && p < end) {
        pendingCr_ = false;
        if (*p == '\n') {
            line(p, 0, Break::kCrLf, 1);
            ++p;
        } else {
            line(p, 0, Break::kCr, 0);
        }
    }
    // Both kinds of break are looked for with memchr, which is fast on long runs; each search result
    // stays valid until the scan passes it.
    const char* nextCr = static_cast<const char*>(std::memchr(p, '\r', end - p));
    const char* nextLf = static_cast<const char*>(std::memchr(p, '\n', end - p));
    while (p < end) {
        const char* brk = nextCr && (!nextLf || nextCr < nextLf) ? nextCr : nextLf;
        if (!brk) {
            text(p, static_cast<size_t>(end - p));
            return;
        }
        if (*brk == '\n') {
            line(p, static_cast<size_t>(brk - p), Break::kLf, 1);
            p = brk + 1;
            nextLf = static_cast<const char*>(std::memchr(p, '\n', end - p));
            continue;
        }
        // A CR: look at what follows.
        if (brk + 1 == end) {
            if (brk > p) text(p, static_cast<size_t>(brk - p));
            pendingCr_ = true;
            return;
        }
        if (brk[1] == '\n') {
            line(p, static_cast<size_t>(brk - p), Break::kCrLf, 2);
            p = brk + 2;
            nextLf = static_cast<const char*>(std::memchr(p, '\n', end - p));
        } else {
            line(p, static_cast<size_t>(brk - p), Break::kCr, 1);
            p = brk + 1;
        }
        nextCr = static_cast<const char*>(std::memchr(p, '\r', end - p));
    }
}

}  // namespace corvane::controls::edit
