// Stream loading and saving.
#include "codeedit/core/text_stream.h"

#include <cstring>
#include <vector>

#include "codeedit/core/line_breaks.h"
#include "codeedit/core/text_loader.h"

namespace corvane::controls::edit {
namespace {

// The code points of 0x80 to 0x9F in Windows-1252; the five unassigned bytes stand for themselves,
// as Windows maps them.
constexpr char16_t k1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Converts between bytes and UTF-16 units, using k1252High for 0x80 to 0x9F and the plain value
// elsewhere. Both methods append to out and keep what it already holds; a character the code page
// lacks becomes '?'.
class CodePage1252 : public CodePage {
public:
    void ToWide(const char* text, size_t n, std::u16string& out) const override {
        out.reserve(out.size() + n);
        for (size_t i = 0; i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            out.push_back(c >= 0x80 && c < 0xA0 ? k1252High[c - 0x80] : static_cast<char16_t>(c));
        }
    }
    void FromWide(const char16_t* text, size_t n, std::string& out) const override {
        out.reserve(out.size() + n);
        for (size_t i = 0; i < n; ++i) {
            const char16_t w = text[i];
            if (w < 0x80 || (w >= 0xA0 && w < 0x100)) {
                out.push_back(static_cast<char>(w));
                continue;
            }
            char c = '?';
            // The table is searched in reverse: 0x20AC sits at k = 0 and gives 0x80, 0x0178 at k =
            // 31 gives 0x9F. 0x0080 is in no entry and stays '?'.
            for (int k = 0; k < 32; ++k)
                if (k1252High[k] == w) c = static_cast<char>(0x80 + k);
            // A surrogate pair is one character the code page lacks: one '?'.
            if (w >= 0xD800 && w < 0xDC00 && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) ++i;
            out.push_back(c);
        }
    }
};

// Reads the stream and hands on its text in the ANSI code page, whether it came as bytes or as UTF-16.
class Decoder {
public:
    Decoder(bool unicode, const CodePage& cp) : unicode_(unicode), cp_(cp) {}
    bool unicode() const { return unicode_; }

    // Reads until the callback reports an error or delivers nothing. What arrived before an error
    // still reaches the sink, held bytes included, and result.bytes counts raw stream bytes with
    // the mark, not converted text.
    template <typename Sink>
    StreamResult Run(const StreamCallback& read, Sink sink) {
        StreamResult result;
        std::vector<uint8_t> buffer(kStreamBufferSize);
        bool first = true;
        for (;;) {
            int32_t done = 0;
            const uint32_t answer = read(buffer.data(), kStreamBufferSize, &done);
            if (answer != 0) {
                result.error = answer;
                break;
            }
            if (done <= 0) break;
            if (done > kStreamBufferSize) done = kStreamBufferSize;  // a callback that claims too much
            result.bytes += done;
            const uint8_t* p = buffer.data();
            size_t n = static_cast<size_t>(done);
            if (first) {
                // The mark may arrive split over two calls; keep the first byte until the second comes.
                held_.insert(held_.end(), p, p + n);
                if (held_.size() < 2) continue;
                first = false;
                // FF FE switches to UTF-16 even if the caller asked for ANSI, and the mark itself
                // is not passed on.
                if (held_[0] == 0xFF && held_[1] == 0xFE) {
                    unicode_ = true;
                    held_.erase(held_.begin(), held_.begin() + 2);
                }
                Take(held_.data(), held_.size(), sink);
                held_.clear();
                continue;
            }
            Take(p, n, sink);
        }
        if (first && !held_.empty()) Take(held_.data(), held_.size(), sink);
        held_.clear();
        Flush(sink);
        return result;
    }

private:
    // Converts one chunk, whose end may fall inside a unit or a surrogate pair. Bytes 3D D8 00
    // leave D83D in pendingHigh_ and 00 in oddByte_; a following DE completes DE00, and the pair
    // reaches FromWide together as one '?' instead of two.
    template <typename Sink>
    void Take(const uint8_t* p, size_t n, Sink& sink) {
        if (!unicode_) {
            sink(reinterpret_cast<const char*>(p), n);
            return;
        }
        units_.clear();
        if (oddByte_ >= 0 && n > 0) {
            units_.push_back(static_cast<char16_t>(oddByte_ | (p[0] << 8)));
            oddByte_ = -1;
            ++p;
            --n;
        }
        for (size_t i = 0; i + 1 < n; i += 2) units_.push_back(static_cast<char16_t>(p[i] | (p[i + 1] << 8)));
        if (n % 2) oddByte_ = p[n - 1];
        // Goes in front of the new units, ahead of the one oddByte_ completed. If no unit was
        // completed, the check below takes it out again and it keeps waiting.
        if (pendingHigh_) {
            units_.insert(units_.begin(), pendingHigh_);
            pendingHigh_ = 0;
        }
        // A high surrogate at the end waits for its partner.
        if (!units_.empty() && units_.back() >= 0xD800 && units_.back() < 0xDC00) {
            pendingHigh_ = units_.back();
            units_.pop_back();
        }
        converted_.clear();
        cp_.FromWide(units_.data(), units_.size(), converted_);
        sink(converted_.data(), converted_.size());
    }

    // Runs once the stream has ended: a high surrogate still waiting is converted alone, before
    // the odd byte, which came after it.
    template <typename Sink>
    void Flush(Sink& sink) {
        if (!unicode_) return;
        converted_.clear();
        if (pendingHigh_) cp_.FromWide(&pendingHigh_, 1, converted_);
        if (oddByte_ >= 0) converted_.push_back('?');  // half a character: the file is cut short
        pendingHigh_ = 0;
        oddByte_ = -1;
        if (!converted_.empty()) sink(converted_.data(), converted_.size());
    }

    bool unicode_;
    const CodePage& cp_;
    std::vector<uint8_t> held_;
    std::u16string units_;
    std::string converted_;
    int oddByte_ = -1;
    char16_t pendingHigh_ = 0;
};

}  // namespace

const CodePage& Windows1252() {
    static const CodePage1252 cp;
    return cp;
}

// The order matters: the document is reset before the loader feeds it, Finish settles a CR held
// back at the end and closes the last line, and the Unicode flag is read after Run because a mark
// can change it. Finish also runs after a read error, so the text received so far is still closed
// off.
StreamResult StreamIntoDocument(Document& doc, const StreamCallback& read, bool unicode, const CodePage& cp) {
    doc.ResetForLoad();
    TextLoader loader(doc);
    Decoder decoder(unicode, cp);
    const StreamResult r = decoder.Run(read, [&](const char* p, size_t n) { loader.Feed(p, n); });
    loader.Finish();
    doc.set_unicode(decoder.unicode());
    return r;
}

// Appends to out without clearing it and leaves line breaks as they came, since no TextLoader
// takes part.
StreamResult StreamIntoText(std::string& out, const StreamCallback& read, bool unicode, const CodePage& cp) {
    Decoder decoder(unicode, cp);
    return decoder.Run(read, [&](const char* p, size_t n) { out.append(p, n); });
}

// Text moves in three stages: pieces gathers ANSI bytes, emit converts them into out, and send
// passes out to the callback in chunks of at most kStreamBufferSize. A reversed range is swapped.
StreamResult StreamFromDocument(const Document& doc, Pos from, Pos to, bool unicode, bool mark,
                                const StreamCallback& write, const CodePage& cp) {
    StreamResult result;
    from = doc.ClampPos(from);
    to = doc.ClampPos(to);
    if (to < from) std::swap(from, to);
    std::string out;     // bytes waiting for the callback
    std::string pieces;  // ANSI text waiting for conversion
    std::u16string wide;
    bool failed = false;
    // Without all, only full buffers go out and the rest waits for more; with all, the tail goes
    // too. Once failed is set, nothing more is written.
    auto send = [&](bool all) {
        while (!failed && (out.size() >= static_cast<size_t>(kStreamBufferSize) || (all && !out.empty()))) {
            const int32_t size = static_cast<int32_t>(std::min<size_t>(out.size(), kStreamBufferSize));
            int32_t done = 0;
            const uint32_t answer = write(reinterpret_cast<uint8_t*>(out.data()), size, &done);
            // With 300 bytes offered, 100 taken and answer 0, error becomes 1 and result.bytes
            // leaves those 100 out.
            if (answer != 0 || done != size) {
                // A short write is a failure too: the rest would be lost without a word.
                result.error = answer != 0 ? answer : 1;
                failed = true;
                return;
            }
            result.bytes += done;
            out.erase(0, static_cast<size_t>(size));
        }
    };
    auto emit = [&](const char* p, size_t n) {
        if (!unicode) {
            out.append(p, n);
        } else {
            wide.clear();
            cp.ToWide(p, n, wide);
            // Low byte first, to match the FF FE mark: 0x20AC goes out as AC 20.
            for (char16_t w : wide) {
                out.push_back(static_cast<char>(w & 0xFF));
                out.push_back(static_cast<char>(w >> 8));
            }
        }
        send(false);
    };
    if (unicode && mark) out.append("\xFF\xFE", 2);
    // An empty range still sends the mark if one is wanted; otherwise the callback is not called.
    if (from == to) {
        send(true);
        return result;
    }
    const int first = doc.LineFromPos(from);
    const int last = doc.LineFromPos(to);
    Pos lineStart = doc.LineStart(first);
    doc.ForEachLine(first, last - first + 1, [&](int, const LineRecord& r) {
        const Pos textEnd = lineStart + r.length;
        const Pos a = std::max(from, lineStart);
        const Pos b = std::min(to, textEnd);
        if (b > a) {
            doc.ForEachRun(a, b - a, [&](const char* p, int n) {
                pieces.append(p, static_cast<size_t>(n));
                if (pieces.size() >= (64u << 10)) {
                    emit(pieces.data(), pieces.size());
                    pieces.clear();
                }
                return !failed;
            });
        }
        // The break goes out when the range takes it whole.
        if (r.brk != Break::kNone && to >= textEnd + 2) {
            // With a line's text at 0 to 2, to = 3 splits the break and leaves it out; to = 4
            // writes it in the line's recorded kind.
            const std::string_view bytes = BreakBytes(r.brk);
            pieces.append(bytes.data(), bytes.size());
        }
        if (pieces.size() >= (64u << 10)) {
            emit(pieces.data(), pieces.size());
            pieces.clear();
        }
        lineStart = textEnd + BreakWidth(r.brk);
        return !failed;
    });
    // The last pieces must pass through emit before send(true) empties out.
    if (!pieces.empty() && !failed) emit(pieces.data(), pieces.size());
    send(true);
    return result;
}

}  // namespace corvane::controls::edit
