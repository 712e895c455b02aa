// Turns text as it arrives (from a file, the clipboard or a message) into the editor's form, where
// every line break is CR LF, and remembers which kind each break was.
#pragma once

#include <cstdint>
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

// The first CR or LF in [p, end), or end. Looks at eight bytes at a time: both break characters are
// rare in a line, and one pass finds either.
inline const char* FindBreakChar(const char* p, const char* end) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    while (end - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        const uint64_t cr = word ^ (kOnes * '\r');
        const uint64_t lf = word ^ (kOnes * '\n');
        const uint64_t hit = ((cr - kOnes) & ~cr & kHighs) | ((lf - kOnes) & ~lf & kHighs);
        if (hit) break;
        p += 8;
    }
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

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
    while (p < end) {
        const char* brk = FindBreakChar(p, end);
        if (brk == end) {
            text(p, static_cast<size_t>(end - p));
            return;
        }
        if (*brk == '\n') {
            line(p, static_cast<size_t>(brk - p), Break::kLf, 1);
            p = brk + 1;
        } else if (brk + 1 == end) {
            // A CR at the chunk's end: what follows decides its kind.
            if (brk > p) text(p, static_cast<size_t>(brk - p));
            pendingCr_ = true;
            return;
        } else if (brk[1] == '\n') {
            line(p, static_cast<size_t>(brk - p), Break::kCrLf, 2);
            p = brk + 2;
        } else {
            line(p, static_cast<size_t>(brk - p), Break::kCr, 1);
            p = brk + 1;
        }
    }
}

}  // namespace corvane::controls::edit
