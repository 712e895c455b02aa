// Raw bytes in and out of the hex editor through EM_STREAMIN and EM_STREAMOUT, as the program
// loads and saves files, byte for byte and with misbehaving callbacks.
#include "controls/hexedit/hexedit_fixture.h"

#include <random>

namespace corvane::controls::hextest {
namespace {

// The standard fixes the output of mt19937, so a given seed yields the same bytes on each run and
// a failure can be repeated. The cast keeps the low 8 bits of each draw.
std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
}

TEST_F(HexEditTest, StreamsEveryByteValueInAndOutUnchanged) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // The single zero byte would vanish if data were handled as a terminated string. Doubling the
    // 256 values also puts 0xFF directly before 0x00, and the 3 MiB case goes far beyond a small
    // buffer.
    const std::string cases[] = {"", std::string(1, '\0'), all + all, RandomBytes(3 << 20, 5)};
    for (const auto& bytes : cases) {
        Load(bytes);
        EXPECT_EQ(Bytes(), bytes) << bytes.size() << " bytes";
        // The text length is in bytes, unlike selection positions, which count two digits to a
        // byte.
        EXPECT_EQ(SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(bytes.size()));
        EXPECT_FALSE(SendMessageA(editor, EM_GETMODIFY, 0, 0));
        EXPECT_FALSE(SendMessageA(editor, EM_CANUNDO, 0, 0)) << "a load is not an edit";
    }
}

TEST_F(HexEditTest, StreamsWithCallbacksThatMoveLittleAtATime) {
    const std::string bytes = RandomBytes(100000, 9);
    Pipe in{bytes};
    // 100000 is not a multiple of 7, so pieces of 7 bytes leave a last one of 5: a short read must
    // not be taken for the end, nor may the remainder be lost.
    in.most = 7;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&in), 0, ReadPipe};
    EXPECT_EQ(SendMessageA(editor, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es)), 100000);
    Pipe out;
    out.most = 3;
    // Assigning the whole structure also sets dwError back to 0, so the check below sees the
    // result of this stream alone.
    es = {reinterpret_cast<DWORD_PTR>(&out), 0, WritePipe};
    EXPECT_EQ(SendMessageA(editor, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&es)), 100000);
    EXPECT_EQ(es.dwError, 0u);
    EXPECT_EQ(out.bytes, bytes);
}

TEST_F(HexEditTest, AFailedLoadKeepsTheBytesAndReportsTheError) {
    Load("keep these");
    Pipe broken{RandomBytes(5 << 20, 1)};
    broken.most = 4096;
    // The source breaks off after some data has been delivered, so the old bytes survive only if
    // the editor does not give them up before the load has succeeded.
    broken.failAfter = 3;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&broken), 0, ReadPipe};
    EXPECT_EQ(SendMessageA(editor, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es)), 0);
    EXPECT_EQ(es.dwError, 1u);
    EXPECT_EQ(Bytes(), "keep these");
}

TEST_F(HexEditTest, AFailedOrStalledSaveIsReportedNotPassedOffAsDone) {
    Load(RandomBytes(300000, 2));
    Pipe failing;
    failing.failAfter = 0;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&failing), 0, WritePipe};
    SendMessageA(editor, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    EXPECT_EQ(es.dwError, 1u);
    Pipe stalled;
    stalled.stall = true;
    es = {reinterpret_cast<DWORD_PTR>(&stalled), 0, WritePipe};
    EXPECT_EQ(SendMessageA(editor, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&es)), 0);
    // Any nonzero error will do here, whereas the failing callback above must have its own error,
    // 1, passed on.
    EXPECT_NE(es.dwError, 0u);
}

TEST_F(HexEditTest, StreamsTheSelectionOnlyWhenAsked) {
    Load("0123456789");
    Select(4, 10);  // bytes 2 to 4
    EXPECT_EQ(Bytes(SF_TEXT | SFF_SELECTION), "234");
    Pipe in{"abcdef"};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&in), 0, ReadPipe};
    // Six bytes replace the three selected ones, so 10 bytes become 13. Unlike a load of the whole
    // document, this counts as an edit: it sets the modified flag and can be undone.
    EXPECT_EQ(SendMessageA(editor, EM_STREAMIN, SF_TEXT | SFF_SELECTION, reinterpret_cast<LPARAM>(&es)), 6);
    EXPECT_EQ(Bytes(), "01abcdef56789");
    EXPECT_TRUE(SendMessageA(editor, EM_GETMODIFY, 0, 0));
    // Two bytes precede the six inserted ones, so the caret is at digit 2 * (2 + 6) = 16.
    EXPECT_EQ(Selection().cpMin, 16) << "caret after the inserted bytes";
    // One undo must take back both the removal of "234" and the insertion.
    SendMessageA(editor, EM_UNDO, 0, 0);
    EXPECT_EQ(Bytes(), "0123456789");
}

TEST_F(HexEditTest, SetTextReplacesTheBytesAndForgetsUndoAndBookmarks) {
    Load("abc");
    // The typed byte and the bookmark give the editor something to forget; without them the checks
    // after WM_SETTEXT would pass trivially.
    Type("41");
    SendMessageA(editor, HXM_TOGGLEBOOKMARK, 0, 0);
    SendMessageA(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("xyz"));
    EXPECT_EQ(Bytes(), "xyz");
    EXPECT_FALSE(SendMessageA(editor, EM_CANUNDO, 0, 0));
    EXPECT_EQ(SendMessageA(editor, HXM_HASBOOKMARKS, 0, 0), 0);
    char text[8] = {};
    EXPECT_EQ(SendMessageA(editor, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 3);
    EXPECT_STREQ(text, "xyz");
    // The size passed includes the terminating zero, so 3 leaves room for two characters, and the
    // answer counts those two.
    EXPECT_EQ(SendMessageA(editor, WM_GETTEXT, 3, reinterpret_cast<LPARAM>(text)), 2);
    EXPECT_STREQ(text, "xy");
}

}  // namespace
}  // namespace corvane::controls::hextest
