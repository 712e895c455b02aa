// Hex editor with a 200 MB binary: streamed loading, memory held against the file's size, screens
// of lines drawn from the piece table while scrolling (before and after scattered edits), and a
// search through the whole file. Each time is printed with its ratio to a plain baseline measured
// in the same run (the file read into one vector, lines formatted from it, std::search over it).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "hexedit/core/byte_find.h"
#include "hexedit/core/hex_editing.h"
#include "hexedit/core/hex_layout.h"
#include "hexedit/core/hex_text.h"

using namespace corvane::controls;

namespace {

// The file comes to 200 * 2^20 = 209,715,200 bytes. The writer in main fills exactly this much,
// and the flat baseline sizes its vector by it.
constexpr int64_t kFileSize = int64_t{200} << 20;
constexpr int kRows = 60;        // lines on a tall screen
constexpr int kScreens = 20000;  // random scroll positions

// Times one call of f. The indirect call through std::function is paid once per measurement, not
// per line or per byte, so it does not weigh on the figures.
double Seconds(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the second field of Linux's statm, the resident set in pages, and turns it into bytes. If
// the file cannot be opened or parsed the result is 0, so callers only ever use differences
// between two readings.
int64_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

// What painting one line needs: the bytes, their marks, the digits, characters and offset.
size_t FormatLine(const uint8_t* bytes, int n, int64_t start, char* out) {
    // The caller's buffer needs room for the offset and three characters per byte; no terminator
    // is written. The returned length goes into the checksum, which keeps the formatting from
    // being optimised away.
    std::string offset = FormatOffset(start, 8);
    size_t k = 0;
    for (char c : offset) out[k++] = c;
    for (int i = 0; i < n; ++i) {
        // High half first: byte 0x42 looks up digit 4, then digit 2.
        out[k++] = kHexDigits[bytes[i] >> 4];
        out[k++] = kHexDigits[bytes[i] & 15];
    }
    for (int i = 0; i < n; ++i) out[k++] = DisplayChar(bytes[i]);
    return k;
}

}  // namespace

int main() {
    // The process id in the name keeps two runs at the same time from writing over each other's
    // file.
    const std::string path = "/tmp/corvane-hexedit-bench-" + std::to_string(getpid()) + ".bin";
    {
        // A fixed seed gives the same bytes on every run, so figures from different runs describe
        // the same file.
        std::mt19937 rng(42);
        std::vector<uint32_t> block(1 << 18);
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return 1;
        // One block is 2^18 values of 4 bytes, that is 1 MiB, so 200 rounds end exactly at
        // kFileSize.
        for (int64_t done = 0; done < kFileSize; done += static_cast<int64_t>(block.size() * 4)) {
            for (auto& v : block) v = rng();
            std::fwrite(block.data(), 4, block.size(), f);
        }
        std::fclose(f);
    }

    // Loading by streaming: the control's EM_STREAMIN hands the callback the store's own room.
    const int64_t residentBefore = ResidentBytes();
    // Declared outside the timed call because the scrolling, editing and searching below all work
    // on the document loaded here.
    HexEditState state;
    const double loadTime = Seconds([&] {
        FILE* f = std::fopen(path.c_str(), "rb");
        ByteDocument& doc = state.doc();
        doc.BeginLoad();
        for (;;) {
            // Asks for up to 1 MiB but reads only room.length, the space actually offered. fread
            // writes straight into it, so no buffer of the benchmark's own is copied from. Only
            // the bytes that arrived are committed, and a read of 0 ends the loop before any
            // commit.
            ChunkStore::Room room = doc.LoadRoom(size_t{1} << 20);
            const size_t got = std::fread(room.data, 1, room.length, f);
            if (got == 0) break;
            doc.LoadCommit(got);
        }
        doc.FinishLoad();
        std::fclose(f);
    });
    // Both memory readings, here and after the edits, must come before the flat vector below is
    // filled, or its 200 MB would be counted as the editor's.
    const int64_t residentLoaded = ResidentBytes() - residentBefore;
    const int64_t docMemoryLoaded = state.doc().memoryUsed();
    // Taken before the edits, so the memory ratios after them still divide by the size of the
    // original file.
    const double size = static_cast<double>(state.size());

    std::mt19937_64 rng(7);
    const int64_t lines = LineCountFor(state.size());
    std::vector<int64_t> tops(kScreens);
    // The largest top is lines - 61, which puts the last row of a screen at lines - 2. No screen
    // reaches the final line, so the baseline can format full lines from the flat vector. The
    // positions are drawn once and shared by all three scroll measurements.
    for (auto& t : tops) t = static_cast<int64_t>(rng() % static_cast<uint64_t>(lines - kRows));
    char text[256];
    size_t sink = 0;
    auto screens = [&] {
        uint8_t bytes[kBytesPerLine];
        uint8_t marks[kBytesPerLine];
        for (int64_t top : tops) {
            for (int r = 0; r < kRows; ++r) {
                const int64_t start = LineStartOffset(top + r);
                const int n = static_cast<int>(state.doc().Read(start, bytes, kBytesPerLine));
                state.doc().ReadMarks(start, static_cast<size_t>(n), marks);
                sink += FormatLine(bytes, n, start, text) + marks[0];
            }
        }
    };
    const double scrollTime = Seconds(screens);

    // Scattered typing: 20000 places, a few digits each, as a user patching a file would.
    const double editTime = Seconds([&] {
        // Each place counts as one edit although it takes four digits; with the 2000 insertions
        // below that makes the 22000 by which the time is divided.
        for (int i = 0; i < 20000; ++i) {
            state.SetCaret(static_cast<int64_t>(rng() % static_cast<uint64_t>(state.size())));
            for (int d = 0; d < 4; ++d) state.TypeHexDigit(d);
        }
        state.SetInsertMode(true);
        for (int i = 0; i < 2000; ++i) {
            // The size is asked for again each round because inserted bytes lengthen the document.
            state.SetCaret(static_cast<int64_t>(rng() % static_cast<uint64_t>(state.size())));
            state.TypeByte('x');
        }
    });
    const int64_t residentEdited = ResidentBytes() - residentBefore;
    const int64_t docMemory = state.doc().memoryUsed();
    const size_t pieces = state.doc().pieces().size();
    // Runs the same screens again, so the difference from scrollTime comes from the edits alone.
    const double scrollEditedTime = Seconds(screens);

    const BytePattern needle = TextPattern("corvane!needle");
    // needleAt is worked out after the paste, so the paste must leave the length alone. If it
    // inserted its 14 bytes, size() - 100 would lie 14 bytes past the start of the needle.
    state.SetInsertMode(false);
    state.SetCaret(state.size() - 100);
    state.Paste(needle.values.data(), needle.size());
    const int64_t needleAt = state.size() - 100;
    int64_t found = -1;
    const double findTime = Seconds([&] { found = FindForward(state.doc(), needle, 0); });

    // Baselines: the whole file in one vector, the same screens from it, std::search over it.
    std::vector<uint8_t> flat;
    // The time includes the zero fill that resize does before fread overwrites it. The second
    // resize trims the vector if the read came up short.
    const double baseLoadTime = Seconds([&] {
        FILE* f = std::fopen(path.c_str(), "rb");
        flat.resize(static_cast<size_t>(kFileSize));
        const size_t got = std::fread(flat.data(), 1, flat.size(), f);
        flat.resize(got);
        std::fclose(f);
    });
    // Puts the needle at the same distance from the end as in the document, so both searches have
    // nearly the whole file to cross.
    std::copy(needle.values.begin(), needle.values.end(), flat.end() - 100);
    const double baseScrollTime = Seconds([&] {
        for (int64_t top : tops) {
            for (int r = 0; r < kRows; ++r) {
                const int64_t start = LineStartOffset(top + r);
                sink += FormatLine(flat.data() + start, kBytesPerLine, start, text);
            }
        }
    });
    int64_t baseFound = -1;
    const double baseFindTime = Seconds([&] {
        // The searcher builds its skip table inside the timed call, so that cost is part of the
        // baseline.
        std::boyer_moore_horspool_searcher searcher(needle.values.begin(), needle.values.end());
        auto it = std::search(flat.begin(), flat.end(), searcher);
        baseFound = it == flat.end() ? -1 : it - flat.begin();
    });
    std::remove(path.c_str());

    // Each hit is checked against the length of its own text, as the edited document and the
    // untouched vector need not be equally long. A miss also makes the exit code 1.
    const bool ok = found == needleAt && baseFound == static_cast<int64_t>(flat.size()) - 100;
    std::printf("hex editor, %.0f MB file\n", size / (1 << 20));
    std::printf("  load by streaming:            %7.3f s  ratio to reading into one vector %.2f\n", loadTime,
                loadTime / baseLoadTime);
    std::printf("  memory after load:            resident/file %.3f  document/file %.3f  (goal below 1.5)\n",
                static_cast<double>(residentLoaded) / size, static_cast<double>(docMemoryLoaded) / size);
    std::printf("  after 22000 scattered edits:  resident/file %.3f  document/file %.3f  (goal below 1.5)\n",
                static_cast<double>(residentEdited) / size, static_cast<double>(docMemory) / size);
    std::printf("                                %zu pieces, %.1f us an edit\n", pieces, editTime * 1e6 / 22000);
    std::printf("  %d screens of %d lines:     %7.3f s  %.1f us a screen  ratio to a flat buffer %.2f\n", kScreens,
                kRows, scrollTime, scrollTime * 1e6 / kScreens, scrollTime / baseScrollTime);
    std::printf("  the same after the edits:     %7.3f s  %.1f us a screen  ratio to a flat buffer %.2f\n",
                scrollEditedTime, scrollEditedTime * 1e6 / kScreens, scrollEditedTime / baseScrollTime);
    std::printf("  find near the end:            %7.3f s  ratio to std::search over a flat buffer %.2f  (%s)\n",
                findTime, findTime / baseFindTime, ok ? "found" : "NOT FOUND");
    std::printf("  (checksum %zu)\n", sink & 0xFF);
    return ok ? 0 : 1;
}
