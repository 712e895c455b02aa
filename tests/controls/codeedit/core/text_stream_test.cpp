// Streams: line ends cut between chunks, UTF-16 with its mark, conversions, errors.
#include <gtest/gtest.h>

#include <string>

#include "codeedit/core/text_stream.h"

namespace corvane::controls::edit {
namespace {

using namespace std::string_literals;

// A reader handing out a text in chunks of a given size, failing at a given call if asked.
StreamCallback Reader(const std::string& data, size_t chunk, int failAt = -1, uint32_t answer = 5) {
    auto at = std::make_shared<size_t>(0);
    auto calls = std::make_shared<int>(0);
    return [=](uint8_t* buffer, int32_t size, int32_t* done) -> uint32_t {
        if ((*calls)++ == failAt) return answer;
        const size_t n = std::min({chunk, static_cast<size_t>(size), data.size() - *at});
        std::memcpy(buffer, data.data() + *at, n);
        *at += n;
        *done = static_cast<int32_t>(n);
        return 0;
    };
}

std::string Saved(const Document& doc, bool unicode, bool mark) {
    std::string out;
    StreamFromDocument(doc, 0, doc.Length(), unicode, mark,
                       [&](uint8_t* p, int32_t n, int32_t* done) {
                           out.append(reinterpret_cast<char*>(p), static_cast<size_t>(n));
                           *done = n;
                           return 0u;
                       },
                       Windows1252());
    return out;
}

TEST(TextStream, ReadsLineEndsWhateverTheChunksCut) {
    const std::string bytes = "a\r\nbb\n\rccc\r\r\n\n";
    for (size_t chunk = 1; chunk <= bytes.size(); ++chunk) {
        Document doc;
        const StreamResult r = StreamIntoDocument(doc, Reader(bytes, chunk), false, Windows1252());
        EXPECT_EQ(r.error, 0u);
        EXPECT_EQ(r.bytes, static_cast<int64_t>(bytes.size()));
        EXPECT_TRUE(doc.Verify()) << chunk;
        EXPECT_EQ(doc.Text(0, doc.Length()), "a\r\nbb\r\n\r\nccc\r\n\r\n\r\n") << chunk;
        EXPECT_EQ(Saved(doc, false, false), bytes) << chunk;
    }
}

TEST(TextStream, DecodesUtf16ByItsMark) {
    // "x€" CR LF "é", and a character outside the code page.
    const std::string wide = "\xFF\xFE" "x\0\xAC\x20\r\0\n\0\xE9\0\x3B\x04"s;
    for (size_t chunk : {1, 2, 3, 64}) {
        Document doc;
        StreamIntoDocument(doc, Reader(wide, chunk), false, Windows1252());
        EXPECT_TRUE(doc.unicode()) << chunk;
        EXPECT_EQ(doc.Text(0, doc.Length()), "x\x80\r\n\xE9?") << chunk;
    }
    // Saved as UTF-16 with the mark it comes back, but for the character the code page lacks.
    Document doc;
    StreamIntoDocument(doc, Reader(wide, 64), false, Windows1252());
    EXPECT_EQ(Saved(doc, true, true), "\xFF\xFE" "x\0\xAC\x20\r\0\n\0\xE9\0?\0"s);
    // A surrogate pair is one character: one '?'; a last odd byte is half a character.
    Document pair;
    StreamIntoDocument(pair, Reader("\xFF\xFE" "\x3D\xD8\x00\xDE" "a\0" "b"s, 3), false, Windows1252());
    EXPECT_EQ(pair.Text(0, pair.Length()), "?a?");
    // Without a mark the bytes are taken as they are, unless the stream is said to be UTF-16.
    Document plain;
    StreamIntoDocument(plain, Reader("\xFE\xFF" "ab", 64), false, Windows1252());
    EXPECT_FALSE(plain.unicode());
    EXPECT_EQ(plain.Text(0, plain.Length()), "\xFE\xFF" "ab");
    Document told;
    StreamIntoDocument(told, Reader("a\0b\0"s, 64), true, Windows1252());
    EXPECT_TRUE(told.unicode());
    EXPECT_EQ(told.Text(0, told.Length()), "ab");
    // One byte alone is not a mark.
    Document one;
    StreamIntoDocument(one, Reader("\xFF", 64), false, Windows1252());
    EXPECT_EQ(one.Text(0, one.Length()), "\xFF");
}

TEST(TextStream, StopsAtTheCallbacksErrorAndKeepsWhatCame) {
    Document doc;
    const StreamResult r = StreamIntoDocument(doc, Reader("line one\r\nline two", 4, 2, 9), false, Windows1252());
    EXPECT_EQ(r.error, 9u);
    EXPECT_EQ(r.bytes, 8);
    EXPECT_EQ(doc.Text(0, doc.Length()), "line one");
    EXPECT_TRUE(doc.Verify());
    // A writer that fails stops the stream; the bytes before it count.
    std::string out;
    int calls = 0;
    Document big;
    big.SetText(std::string(kStreamBufferSize * 2 + 10, 'x'));
    const StreamResult w = StreamFromDocument(big, 0, big.Length(), false, false,
                                              [&](uint8_t*, int32_t n, int32_t* done) {
                                                  *done = n;
                                                  return ++calls == 2 ? 3u : 0u;
                                              },
                                              Windows1252());
    EXPECT_EQ(w.error, 3u);
    EXPECT_EQ(w.bytes, kStreamBufferSize);
    EXPECT_EQ(calls, 2);
}

TEST(TextStream, ConvertsWindows1252BothWays) {
    const CodePage& cp = Windows1252();
    std::u16string wide;
    cp.ToWide("a\x80\x9F\xFF\x81", 5, wide);
    EXPECT_EQ(wide, u"a\u20AC\u0178\u00FF\u0081");
    std::string back;
    cp.FromWide(wide.data(), wide.size(), back);
    EXPECT_EQ(back, "a\x80\x9F\xFF\x81");
    back.clear();
    const std::u16string foreign = u"\u0416\u4E2D";
    cp.FromWide(foreign.data(), foreign.size(), back);
    EXPECT_EQ(back, "??");
}

}  // namespace
}  // namespace corvane::controls::edit
