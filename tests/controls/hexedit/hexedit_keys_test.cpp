// Keys typed into the hex editor as the message loop delivers them: WM_KEYDOWN with the
// modifiers held, WM_CHAR for digits and characters.
#include "controls/hexedit/hexedit_fixture.h"

#include <sstream>

namespace corvane::controls::hextest {
namespace {

class HexKeysTest : public HexEditTest {
protected:
    // Plays a script: words name keys (S- shift, C- control), 'x types x, anything else is typed
    // as characters.
    void Play(const std::string& script) {
        std::istringstream in(script);
        std::string t;
        while (in >> t) {
            bool shift = false, ctrl = false;
            while (t.size() > 2 && (t.rfind("S-", 0) == 0 || t.rfind("C-", 0) == 0)) {
                (t[0] == 'S' ? shift : ctrl) = true;
                t = t.substr(2);
            }
            static const std::pair<const char*, UINT> keys[] = {
                {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT}, {"UP", VK_UP},     {"DOWN", VK_DOWN},
                {"HOME", VK_HOME}, {"END", VK_END},     {"PGDN", VK_NEXT}, {"PGUP", VK_PRIOR},
                {"TAB", VK_TAB},   {"INS", VK_INSERT},  {"DEL", VK_DELETE}, {"BS", VK_BACK},
                {"A", 'A'},        {"Z", 'Z'},          {"Y", 'Y'},        {"C", 'C'},  {"V", 'V'}, {"X", 'X'},
            };
            bool named = false;
            for (const auto& [name, vk] : keys) {
                if (t == name && (std::strlen(name) > 1 || ctrl)) {
                    Key(vk, shift, ctrl);
                    named = true;
                }
            }
            if (!named) Type(t[0] == '\'' ? t.substr(1) : t);
        }
    }
};

TEST_F(HexKeysTest, TypedKeysGiveTheseBytesAndCaret) {
    struct Case { const char* start; const char* keys; const char* want; LONG caretDigit; };
    const Case cases[] = {
        {"ABCD", "4142", "ABCD", 4},
        {"ABCD", "6", "aBCD", 1},
        {"ABCD", "RIGHT 7a", "AzCD", 4},
        {"ABCD", "g 6", "aBCD", 1},                    // not a digit: refused
        {"ABCD", "C-END 45", "ABCDE", 10},             // appends past the end
        {"ABCD", "INS RIGHT 5A", "AZBCD", 4},
        {"ABCD", "TAB 'xy", "xyCD", 4},
        {"ABCD", "INS TAB 'xy", "xyABCD", 4},
        {"ABCD", "RIGHT DEL", "ACD", 2},
        {"ABCD", "INS C-END BS BS", "AB", 4},
        {"ABCD", "RIGHT S-RIGHT S-RIGHT DEL", "AD", 2},
        {"ABCD", "4142 C-Z", "ABCD", 4},
        {"ABCD", "4142 C-Z C-Y", "ABCD", 4},
        {"ABCD", "66 C-Z RIGHT C-Y", "fBCD", 2},
        {"ABCD", "C-A DEL", "", 0},
        {"ABCD", "C-A C-C C-END C-V", "ABCDABCD", 16},  // overwrite mode appends past the end
    };
    for (const auto& c : cases) {
        Load(c.start);
        Play(c.keys);
        EXPECT_EQ(Bytes(), c.want) << c.keys;
        const CHARRANGE sel = Selection();
        EXPECT_EQ(sel.cpMax, c.caretDigit) << c.keys;
        // Leave each case in overwrite mode and in the hexadecimal pane.
        SendMessageA(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        host.ClearReceived();
        for (const char* k : {"INS", "TAB"}) {
            if (std::strstr(c.keys, k)) Play(k);
        }
    }
}

TEST_F(HexKeysTest, NavigationKeysMoveByBytesLinesAndPages) {
    Load(std::string(4000, 'k'));  // 125 lines
    struct Case { const char* keys; int64_t caret; };
    const Case cases[] = {
        {"RIGHT", 1},  {"DOWN", 32},      {"DOWN DOWN UP", 32}, {"RIGHT RIGHT END", 31},
        {"DOWN HOME", 32}, {"C-END", 4000}, {"C-END C-HOME", 0}, {"PGDN PGUP", 0},
        {"C-END LEFT LEFT", 3998},
    };
    for (const auto& c : cases) {
        Select(0, 0);
        Play(c.keys);
        EXPECT_EQ(Selection().cpMax, c.caret * 2) << c.keys;
    }
    Select(0, 0);
    Play("PGDN");
    const LONG page = Selection().cpMax / 2;
    EXPECT_GT(page, 32 * 5) << "a page is the rows in sight";
    EXPECT_EQ(page % 32, 0);
    EXPECT_GT(SendMessageA(editor, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    Select(0, 0);
    Play("S-DOWN S-RIGHT");
    EXPECT_EQ(Selection().cpMin, 0);
    EXPECT_EQ(Selection().cpMax, 66);
}

TEST_F(HexKeysTest, MouseClicksPlaceTheCaretInEitherPane) {
    Load(std::string(200, 'm'));
    HWND view = View();
    // Find the cells by where the caret is drawn for known places.
    Select(0, 0);
    POINT first;
    GetCaretPos(&first);
    Select(2 * 33, 2 * 33);  // byte 33: line 1, column 1
    POINT second;
    GetCaretPos(&second);
    ASSERT_GT(second.y, first.y);
    ASSERT_GT(second.x, first.x);
    Select(0, 0);
    const LPARAM at = MAKELPARAM(second.x + 2, second.y + 3);
    SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(view, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(Selection().cpMax, 66);
    // Dragging selects from the byte pressed to the byte under the mouse.
    SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.x + 2, first.y + 3));
    SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, at);
    SendMessageA(view, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(Selection().cpMin, 0);
    EXPECT_EQ(Selection().cpMax, 68);
    // The wheel scrolls without moving the caret.
    Load(std::string(40000, 'w'));
    SendMessageA(view, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA * 2), 0);
    EXPECT_GT(SendMessageA(editor, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    EXPECT_EQ(Selection().cpMax, 0);
}

}  // namespace
}  // namespace corvane::controls::hextest
