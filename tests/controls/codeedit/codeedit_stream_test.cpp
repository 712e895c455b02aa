// Loading and saving through EM_STREAMIN and EM_STREAMOUT with the program's file callbacks: line ends
// and UTF-16 files come back byte for byte, and a failing callback stops the stream with its error.
#include "controls/codeedit/codeedit_fixture.h"

namespace corvane::controls::test_edit {
namespace {

using namespace std::string_literals;
using CodeEditStream = EditorFixture;

TEST_F(CodeEditStream, KeepsTheLineEndsOfAFileWithMixedOnes) {
    test::TempFolder folder;
    const std::string bytes = "Sub A\r\n  Print 1\n\rEnd Sub\r\r\n' tail";
    ASSERT_TRUE(test::WriteWholeFile(folder.File("mixed.bas"), bytes));
    EXPECT_EQ(LoadFile(edit_, folder.File("mixed.bas")), 0u);
    EXPECT_EQ(Text(), "Sub A\r\n  Print 1\r\n\r\nEnd Sub\r\n\r\n' tail");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 6);
    EXPECT_FALSE(Send(EDM_GETUNICODE));
    EXPECT_FALSE(Send(EM_CANUNDO));
    EXPECT_EQ(SaveFile(edit_, folder.File("out.bas")), 0u);
    EXPECT_EQ(test::ReadWholeFile(folder.File("out.bas")), bytes);
    // A change to one line leaves the others' bytes alone.
    Select(16, 16);
    Type("0");
    EXPECT_EQ(SaveFile(edit_, folder.File("out.bas")), 0u);
    EXPECT_EQ(test::ReadWholeFile(folder.File("out.bas")), "Sub A\r\n  Print 10\n\rEnd Sub\r\r\n' tail");
}

TEST_F(CodeEditStream, LoadsAndSavesUtf16WithItsMark) {
    test::TempFolder folder;
    // "Print "café"" CR LF "€" in UTF-16 LE with the byte-order mark.
    const std::u16string wide = u"Print \"caf\u00e9\"\r\n\u20ac";
    std::string bytes = "\xFF\xFE";
    for (char16_t w : wide) {
        bytes.push_back(static_cast<char>(w & 0xFF));
        bytes.push_back(static_cast<char>(w >> 8));
    }
    ASSERT_TRUE(test::WriteWholeFile(folder.File("wide.bas"), bytes));
    EXPECT_EQ(LoadFile(edit_, folder.File("wide.bas")), 0u);
    EXPECT_TRUE(Send(EDM_GETUNICODE));
    EXPECT_EQ(Text(), "Print \"caf\xE9\"\r\n\x80");  // in the ANSI code page
    EXPECT_EQ(SaveFile(edit_, folder.File("back.bas")), 0u);
    EXPECT_EQ(test::ReadWholeFile(folder.File("back.bas")), bytes);
    // Cleared, the flag saves the text as ANSI; set again, as UTF-16.
    Send(EDM_SETUNICODE, 0);
    EXPECT_EQ(SaveFile(edit_, folder.File("ansi.bas")), 0u);
    EXPECT_EQ(test::ReadWholeFile(folder.File("ansi.bas")), "Print \"caf\xE9\"\r\n\x80");
    Send(EDM_SETUNICODE, 1);
    EXPECT_EQ(SaveFile(edit_, folder.File("again.bas")), 0u);
    EXPECT_EQ(test::ReadWholeFile(folder.File("again.bas")), bytes);
    // Loading an ANSI file clears the flag.
    EXPECT_EQ(LoadFile(edit_, folder.File("ansi.bas")), 0u);
    EXPECT_FALSE(Send(EDM_GETUNICODE));
}

struct Chunks {
    std::string data;
    size_t at = 0;
    int calls = 0;
    int failAt = -1;  // the call that answers failure
    size_t chunk = 3;
};

DWORD CALLBACK ChunkReader(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    auto* c = reinterpret_cast<Chunks*>(cookie);
    if (c->calls++ == c->failAt) {
        *done = 0;
        return 7;
    }
    const size_t n = std::min<size_t>({c->chunk, static_cast<size_t>(size), c->data.size() - c->at});
    std::memcpy(buffer, c->data.data() + c->at, n);
    c->at += n;
    *done = static_cast<LONG>(n);
    return 0;
}

TEST_F(CodeEditStream, FollowsTheCallbackContract) {
    // Tiny chunks cut CR LF pairs and the byte-order mark in two.
    Chunks c;
    c.data = "\xFF\xFE" "a\0\r\0\n\0b\0"s;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&c), 0, ChunkReader};
    Send(EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    EXPECT_EQ(es.dwError, 0u);
    EXPECT_EQ(Text(), "a\r\nb");
    EXPECT_TRUE(Send(EDM_GETUNICODE));
    // A failing callback stops the stream; what came before it stays.
    Chunks bad;
    bad.data = "first\r\nsecond\r\nthird";
    bad.failAt = 3;
    EDITSTREAM es2{reinterpret_cast<DWORD_PTR>(&bad), 0, ChunkReader};
    Send(EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es2));
    EXPECT_EQ(es2.dwError, 7u);
    EXPECT_EQ(Text(), "first\r\nse");
    // Streaming into the selection inserts there.
    Select(5, 5);
    Chunks more;
    more.data = "!\n";
    EDITSTREAM es3{reinterpret_cast<DWORD_PTR>(&more), 0, ChunkReader};
    Send(EM_STREAMIN, SF_TEXT | SFF_SELECTION, reinterpret_cast<LPARAM>(&es3));
    EXPECT_EQ(Text(), "first!\r\n\r\nse");
}

DWORD CALLBACK ShortWriter(DWORD_PTR cookie, LPBYTE, LONG size, LONG* done) {
    auto* calls = reinterpret_cast<int*>(cookie);
    ++*calls;
    *done = size / 2;  // a full disk: fewer bytes than asked, but no error
    return 0;
}

TEST_F(CodeEditStream, AShortWriteIsReportedAsAFailure) {
    SetText("some text to save");
    int calls = 0;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&calls), 0, ShortWriter};
    Send(EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    EXPECT_NE(es.dwError, 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(CodeEditStream, BinaryBytesAndAHugeLineComeBackUnharmed) {
    test::TempFolder folder;
    std::string bytes = "MZ\x90\0\x03\0\0\0\xFF\xFE\r\x1A\n\0"s;
    bytes += std::string(3u << 20, 'A');  // one line of three megabytes
    bytes += "\r\nend";
    ASSERT_TRUE(test::WriteWholeFile(folder.File("data.bin"), bytes));
    EXPECT_EQ(LoadFile(edit_, folder.File("data.bin")), 0u);
    EXPECT_EQ(Send(EM_GETLINECOUNT), 4);
    // The caret can go to the end of the huge line, be shown and type there.
    const LONG end = static_cast<LONG>(Send(EM_LINEINDEX, 2) + Send(EM_LINELENGTH, static_cast<WPARAM>(Send(EM_LINEINDEX, 2))));
    Select(end, end);
    Send(EM_SCROLLCARET);
    Type("Z");
    UpdateWindow(inner_);
    Send(EM_UNDO);
    EXPECT_EQ(SaveFile(edit_, folder.File("back.bin")), 0u);
    EXPECT_EQ(test::ReadWholeFile(folder.File("back.bin")), bytes);
}

TEST_F(CodeEditStream, SavesTheSelectionAlone) {
    test::TempFolder folder;
    SetText("one\ntwo\nthree");
    Select(5, 11);
    HANDLE file = CreateFileA(folder.File("sel.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(file), 0, WriteFileCallback};
    Send(EM_STREAMOUT, SF_TEXT | SFF_SELECTION, reinterpret_cast<LPARAM>(&es));
    CloseHandle(file);
    EXPECT_EQ(test::ReadWholeFile(folder.File("sel.txt")), "two\nt");
}

}  // namespace
}  // namespace corvane::controls::test_edit
