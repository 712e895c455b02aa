// The settings file written on the first run: its shape, its sections and keys, and the lookups the
// upgrade of older files takes from it.
#include "app/core/default_settings.h"
#include "support/core/numbered_texts.h"

#include "app/core/settings_record.h"
#include "app/core/upgrade_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

// Parses the built-in settings text with small readers of its own and checks the result, so that
// the production lookups are judged against an independent reading. Lines cuts the text at CR LF,
// Parse groups the lines into Section and Key records in file order, and the two Find overloads
// nest to reach one key. Split and Words then break values into fields or keywords. On top of
// these, the tests cover the shape of the text, the order of sections, exact values, keyword lists
// and theme colours, and finally compare DefaultSettingValue and DefaultSectionBlock with what was
// parsed or listed.
struct Key {
    std::string name;
    std::string value;  // as the file holds it, quotes included
};
// Keys keep the order of the file and repeats are not merged, so the tests can compare the order
// and would notice a duplicate.
struct Section {
    std::string name;
    std::vector<Key> keys;
};

// Splits at CR LF without adding an empty entry for the final line end: "a\r\nb\r\n" gives "a" and
// "b". An empty line in the middle does come out as an empty string, which the shape test relies
// on to report blank lines.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        // Without a closing line end the rest of the text is the last line; start then passes the
        // size and ends the loop.
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Expects text without blank lines, since it looks at the first character of each line; the shape
// test checks that. Comment lines are skipped, and so are key lines that stand before the first
// section header.
std::vector<Section> Parse(std::string_view text) {
    std::vector<Section> sections;
    for (const std::string& line : Lines(text)) {
        if (line.front() == '[') {
            // The count leaves out both brackets: in "[Win]" the closing one is at 4, so three
            // characters are taken from 1.
            sections.push_back({line.substr(1, line.find(']') - 1), {}});
        } else if (line.front() != ';' && !sections.empty()) {
            // The first equals sign divides name from value, so later ones stay in the value.
            const size_t eq = line.find('=');
            sections.back().keys.push_back({line.substr(0, eq), line.substr(eq + 1)});
        }
    }
    return sections;
}

// Bytes of a literal that holds zeros.
template <size_t N>
std::string Bytes(const char (&s)[N]) { return std::string(s, N - 1); }

// Returns a pointer into the caller's vector, which must outlive it and not be changed meanwhile.
// Names compare with letter case here, unlike in DefaultSettingValue, and the first match wins.
const Section* Find(const std::vector<Section>& sections, std::string_view name) {
    for (const auto& s : sections)
        if (s.name == name) return &s;
    return nullptr;
}

const Key* Find(const Section* section, std::string_view name) {
    // A null section passes through as a null key. That lets calls nest as Find(Find(sections,
    // "Edit"), "Colors") with a single null check at the end.
    if (!section) return nullptr;
    for (const auto& k : section->keys)
        if (k.name == name) return &k;
    return nullptr;
}

// Empty parts in the middle are kept, so "a,,b" gives three parts and field positions stay right.
// getline yields nothing after a final separator, so "a," gives one part and an empty text gives
// none.
std::vector<std::string> Split(std::string_view text, char at) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in{std::string(text)};
    while (std::getline(in, part, at)) parts.push_back(part);
    return parts;
}

// Empty parts are dropped, so leading, double and trailing blanks do not count as words; the
// keyword test looks for stray blanks separately.
std::vector<std::string> Words(std::string_view list) {
    std::vector<std::string> words;
    for (auto& w : Split(list, ' '))
        if (!w.empty()) words.push_back(w);
    return words;
}

TEST(DefaultSettings, TextHasTheShapeOfASettingsFile) {
    const std::string_view text = DefaultSettingsText();
    // Checked first because the substr below would throw if the text held fewer than two
    // characters.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Line ends must be whole CR LF pairs, and each other byte printable ASCII. The byte is made
    // unsigned so that one above 0x7F is not seen as negative and is reported with its real value.
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "lone CR at " << i;
        } else if (c == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "lone LF at " << i;
        } else {
            ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << int(c) << " at " << i;
        }
    }
    for (const std::string& line : Lines(text)) {
        // Has to stop the test, because front and back on an empty line are undefined.
        ASSERT_FALSE(line.empty()) << "blank line";
        const bool header = line.front() == '[' && line.back() == ']';
        const bool comment = line.front() == ';';
        const size_t eq = line.find('=');
        // An equals sign at position 0 is refused, as the key would have no name.
        EXPECT_TRUE(header || comment || (eq != std::string::npos && eq > 0)) << line;
        EXPECT_NE(line.back(), ' ') << line;
    }
    EXPECT_EQ(text.substr(0, 7), "[Win]\r\n");
}

// A guard against accidental edits: a deliberate change of the text updates this number with it.
TEST(DefaultSettings, LengthIsKnown) {
    EXPECT_EQ(DefaultSettingsText().size(), 15581u);
}

TEST(DefaultSettings, SectionsAndKeysStandInOrder) {
    // Numbered keys are names like any other, so the range is built as texts: upTo(1, 8) gives "1"
    // to "8", both ends included.
    auto upTo = [&](int first, int last) {
        std::vector<std::string> v;
        for (int i = first; i <= last; ++i) v.push_back(std::to_string(i));
        return v;
    };
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<std::string> editKeys = {"EditFont", "LnrFont", "EditOpt", "CodeFiles", "CaseConvert",
                                         "CustColors", "Colors"};
    // Adds C0 to C21, 22 keyword groups that must follow the seven named keys of [Edit] in number
    // order.
    for (int i = 0; i <= 21; ++i) editKeys.push_back("C" + std::to_string(i));
    const std::vector<std::pair<std::string, std::vector<std::string>>> want = {
        {"Win", {"Winpos", "Colors", "Ressize", "Version"}},
        {"Theme", join({"Current"}, upTo(1, 8))},
        {"Edit", editKeys},
        {"Block", upTo(0, 20)},
        {"AutoFormat", upTo(0, 37)},
        {"Resource", {"Export", "Grid"}},
        {"Tools", upTo(1, 7)},
        {"Help", join(upTo(1, 4), {"Path"})},
        {"Project", {"Path"}},
        {"Include", {"Path"}},
        {"Make", join({"fbcPath", "Module", "Current"}, upTo(1, 14))},
        {"Open", {"1", "2"}},
        {"Api", {"Api", "DefApi", "Call", "Const", "Struct", "Word", "Type", "Case", "Desc", "Msg", "Enum"}},
        {"Debug", {"Debug"}},
        {"Template", {"txtfiles", "binfiles"}},
        {"Printer", {"Page"}},
        {"Language", {"Language"}},
    };
    const auto sections = Parse(DefaultSettingsText());
    // The program's own sections come first; only the add-ins' defaults follow them.
    ASSERT_EQ(sections.size(), want.size() + 5);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(sections[i].name, want[i].first) << "section " << i;
        std::vector<std::string> keys;
        for (const auto& k : sections[i].keys) keys.push_back(k.name);
        // Vectors are compared, not sets, so a key that is missing, added, repeated or moved
        // fails.
        EXPECT_EQ(keys, want[i].second) << "[" << want[i].first << "]";
    }
    std::set<std::string> names;
    // Covers the add-in sections too. A repeated name would hide the second section from a lookup
    // that stops at the first match.
    for (const auto& s : sections) EXPECT_TRUE(names.insert(s.name).second) << "repeated [" << s.name << "]";
}

TEST(DefaultSettings, ListedValuesStandAsTheFileHoldsThem) {
    // Values are in raw form, with the quotes still on, because they are compared with the parsed
    // text and not with a lookup. Two parts are left to tests of their own: the long list C19, and
    // themes 2 to 8.
    struct Case { const char* section; const char* key; const char* value; };
    const Case cases[] = {
        {"Win", "Winpos", "0,0,0,850,600,127,0,0,162,221,514,107,10,10,0,180,150,10,10"},
        {"Win", "Colors",
         "16777215,0,8404992,16777215,33587200,0,255,16777215,15393755,15329769,15987699,11184810,0,"
         "0,16777215,16777215,16777215,16777215,65535,65280,16777215,0,16777215,0,16777215,0,"
         "14024703,0,8404992,128,128"},
        {"Win", "Ressize", "257,170,0,52,100,100"},
        {"Win", "Version", "1077"},
        {"Theme", "Current", "8"},
        {"Theme", "1",
         "Default,128,128,128,8421440,8388608,128,128,128,128,16777344,536871040,128,128,10485760,"
         "10485760,10485760,65535,65535,65535,285147264,276824319,14024703,268435456,276840448,"
         "16777215,4227072,10485760,255,15329769,12632256,12632256,12632256,8421504,8404992,8421504,"
         "14024703,14024703,14024703,14024703,65535,65280,14024703,8404992,13828050,8404992,"
         "14024703,0,14024703,0,4194432,16711680,210"},
        {"Edit", "EditFont", "-15,0,Courier New"},
        {"Edit", "LnrFont", "-8,255,Terminal"},
        {"Edit", "EditOpt", "3,0,0,1,0,1,3,1,0,1,1,1,1,0,0,1,1,1,1,1"},
        {"Edit", "CodeFiles", ".bas.bi."},
        {"Edit", "CaseConvert", "CWPp"},
        {"Edit", "CustColors", "14024703,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"Edit", "Colors",
         "8388608,8388608,8388608,8388608,8388608,8388608,8388608,8388608,8388608,8388608,545259520,"
         "8388736,8388608,8388608,8388608,8388608,16744576,16711680,8421376,276824064,276824064"},
        {"Edit", "C0", "\"Abs ACos ASin ATan2 Atn Cos Exp Fix Frac Int Log Randomize Rnd Sgn Sin Sqr Tan \""},
        {"Edit", "C1",
         "\"ScreenList ScreenLock ScreenPtr ScreenRes ScreenSet ScreenSync ScreenUnLock Screen "
         "ScreenControl ScreenCopy ScreenEvent ScreenGLProc ScreenInfo \""},
        {"Edit", "C2",
         "\"And AndAlso Delete Eqv Imp Let Mod New Not Or OrElse ProcPtr Shl Shr StrPtr VarPtr Xor "
         "\""},
        {"Edit", "C3",
         "\"$Dynamic $Include $Lang $Static #Define #Else #ElseIf #EndIf #EndMacro #Error #If "
         "#Ifdef #Ifndef #Inclib #Include #Lang #LibPath #Line #Macro #Pragma #Print #Undef \""},
        {"Edit", "C4",
         "\"CByte CDbl CInt CLng CLngInt CPtr CShort CSign CSng CUByte CUInt CULng CULngint CUnsg "
         "CUShort CVD CVI CVL CVLongInt CVS CVShort \""},
        {"Edit", "C5",
         "\"Base Second Seek SetDate SetEnviron SetMouse SetTime Shell SizeOf Sleep Space Spc "
         "Static StdCall Stick Stop Str Strig Swap System Scrn Tab This ThreadCall ThreadCreate "
         "ThreadWait Time Timer TimeSerial TimeValue To Trans Trim TypeOf UBound UCase Union UnLock "
         "Unsigned Until Using va_arg va_first va_next Val ValInt ValLng ValUInt ValULng Var View "
         "Wait WBin WChr Weekday WeekdayName WHex Width Window WindowTitle WInput With WOct Write "
         "WSpace WStr Year \""},
        {"Edit", "C6",
         "\"Access Add Alias Allocate Alpha Append Asc Asm Assert AssertWarn Beep Bin Binary Bit "
         "BitReset BitSet BLoad BSave Call CAllocate Cast Cdecl Chain ChDir Chr Circle Class Clear "
         "Close Cls Color Command Common CondBroadcast CondCreate CondDestroy CondSignal CondWait "
         "Continue CsrLin CurDir Data Date DateAdd DateDiff DatePart DateSerial DateValue Day "
         "DeAllocate DefByte DefDbl Defined DefInt DefLng DefLongInt \""},
        {"Edit", "C7",
         "\"DefShort DefSng DefStr DefUByte DefUInt DefULongInt DefUShort Dir Draw DyLibFree "
         "DyLibLoad DyLibSymbol Encoding Enum Environ Eof Erase Erfn Erl Ermn Err Error Exec "
         "ExePath Exit Explicit Export Extern Field FileAttr FileCopy FileDateTime FileExists "
         "FileLen Flip Format Frac Fre FreeFile Get GetJoystick GetKey GetMouse GoSub GoTo Hex "
         "HiByte HiWord Hour IIf ImageConvertRow ImageCreate ImageDestroy ImageInfo Import InKey "
         "Inp Input InStr InStrRev Is IsDate Kill LBound LCase Left Len Lib Line LoByte Loc Local "
         "Locate Lock Lof LoWord LPos LPrint LSet LTrim \""},
        {"Edit", "C8",
         "\"ByRef ByVal As Shared Cons Custom Extends GoSub GoTo Lpt Mid Minute Mkd MkDir Mki Mkl "
         "MkLongInt Mks MkShort Month MonthName MultiKey MutexCreate MutexDestroy MutexLock "
         "MutexUnLock Name Nogosub NoKeyword Now Oct OffsetOf On Once Open Option Out Output "
         "Overload Paint Palette Pascal PCopy Peek Pipe PMap Point Pointer Poke Pos Preserve PReset "
         "Print Private Private Protected PSet Public Put Random Read ReAllocate ReDim Rem Reset "
         "Restore Resume Return RGB RGBA Right RmDir RSet RTrim Run SAdd Scope \""},
        {"Edit", "C9",
         "\"Const Case Constructor Declare Destructor Dim If Then Else ElseIf End EndIf For Do Loop "
         "While Wend Function Namespace Next Operator Property Select Step Sub Then Type \""},
        {"Edit", "C10",
         "\"#define #include ACCELERATORS ALT AUTOCHECKBOX AUTORADIOBUTTON BEGIN BITMAP BLOCK "
         "CAPTION CLASS COMBOBOX CONTROL CURSOR DIALOGEX DISCARDABLE EDITTEXT END EXSTYLE FALSE "
         "FILEOS FILETYPE FILEVERSION FONT GROUPBOX ICON LISTBOX LTEXT MENU MENUITEM NOINVERT NULL "
         "POPUP PRODUCTVERSION PUSHBUTTON SEPARATOR SHIFT STRINGTABLE STYLE TRUE VALUE VERSIONINFO "
         "VIRTKEY \""},
        {"Edit", "C11",
         "\"__DATE__ __FB_ARGC__ __FB_ARGV__ __FB_BIGENDIAN__ __FB_BUILD_DATE__ __FB_CYGWIN__ "
         "__FB_DEBUG__ __FB_DOS__ __FB_ERR__ __FB_FPMODE__ __FB_FPU__ __FB_FREEBSD__ __FB_LANG__ "
         "__FB_LINUX__ __FB_MAIN__ __FB_MIN_VERSION__ __FB_MT__ __FB_NETBSD__ __FB_OPENBSD__ "
         "__FB_OPTION_BYVAL__ __FB_OPTION_DYNAMIC__ __FB_OPTION_ESCAPE__ __FB_OPTION_EXPLICIT__ "
         "__FB_OPTION_GOSUB__ __FB_OPTION_PRIVATE__ __FB_OUT_DLL__ __FB_OUT_EXE__ __FB_OUT_LIB__ "
         "__FB_OUT_OBJ__ __FB_PCOS__ __FB_SIGNATURE__ __FB_SSE__ __FB_UNIX__ __FB_VECTORIZE__ "
         "__FB_VER_MAJOR__ __FB_VER_MINOR__ __FB_VER_PATCH__ __FB_VERSION__ __FB_WIN32__ "
         "__FB_XBOX__ __FILE__ __FILE_NQ__ __FUNCTION__ __FUNCTION_NQ__ __LINE__ __PATH__ __TIME__ "
         "\""},
        {"Edit", "C12",
         "\"Byte Double Integer Long LongInt Object Short Single String UByte UInteger ULong "
         "ULongInt UShort WString ZString Ptr Any \""},
        {"Edit", "C13", "\"\""},
        {"Edit", "C14", "\"\""},
        {"Edit", "C15", "\"\""},
        {"Edit", "C16", "\"\""},
        {"Edit", "C17", "\"\""},
        {"Edit", "C18", "\"\""},
        {"Edit", "C20",
         "\"ah al ax bh bl bp bx byte ch cl cx dh dl dword dx eax ebp ebx ecx edi edx esi esp mm0 "
         "mm1 mm2 mm3 mm4 mm5 mm6 mm7 offset ptr qword sp st(0) st(1) st(2) st(3) st(4) st(5) st(6) "
         "st(7) word xmm0 xmm1 xmm2 xmm3 xmm4 xmm5 xmm6 xmm7 \""},
        {"Edit", "C21", "\"\""},
        {"Block", "0", "%private %public function $,End Function,,,6"},
        {"Block", "1", "%private %public sub $,End Sub,,,6"},
        {"Block", "2", "type!as,End Type,,,4"},
        {"Block", "3", "union,End Union,,,4"},
        {"Block", "4", "namespace $,End Namespace,,,4"},
        {"Block", "5", "'{,'},,,4"},
        {"Block", "6", "/','/,,,36"},
        {"Block", "7", "constructor $,End Constructor,,,6"},
        {"Block", "8", "destructor $,End Destructor,,,6"},
        {"Block", "9", "property $,End Property,,,6"},
        {"Block", "10", "enum,End Enum,,,4"},
        {"Block", "11", "#macro $,#EndMacro,,,6"},
        {"Block", "12", "select case !end select,End Select,case,,0"},
        {"Block", "13", "if $! then,EndIf|End If,elseif,else,0"},
        {"Block", "14", "do!loop,Loop,,,0"},
        {"Block", "15", "while $ !wend,Wend,,,0"},
        {"Block", "16", "for $ !next,Next,,,0"},
        {"Block", "17", "operator#(,End Operator,,,6"},
        {"Block", "18", "with $,End With,,,0"},
        {"Block", "19", "asm,End Asm,,,192"},
        {"Block", "20", "class $,End Class,,,4"},
        {"AutoFormat", "0", "if $! then,0,0,1"},
        {"AutoFormat", "1", "endif,0,0,0"},
        {"AutoFormat", "2", "end if,0,0,0"},
        {"AutoFormat", "3", "elseif,0,0,1"},
        {"AutoFormat", "4", "else,0,0,1"},
        {"AutoFormat", "5", "select case,5,0,1"},
        {"AutoFormat", "6", "case,5,1,1"},
        {"AutoFormat", "7", "end select,5,0,0"},
        {"AutoFormat", "8", "while $ !wend,8,0,1"},
        {"AutoFormat", "9", "wend,8,0,0"},
        {"AutoFormat", "10", "do,10,0,1"},
        {"AutoFormat", "11", "loop,10,0,0"},
        {"AutoFormat", "12", "for $,12,0,1"},
        {"AutoFormat", "13", "next,12,0,0"},
        {"AutoFormat", "14", "type!as,14,0,1"},
        {"AutoFormat", "15", "end type,14,0,0"},
        {"AutoFormat", "16", "%private %public sub $,16,0,1"},
        {"AutoFormat", "17", "end sub,16,0,0"},
        {"AutoFormat", "18", "%private %public function $,18,0,1"},
        {"AutoFormat", "19", "end function,18,0,0"},
        {"AutoFormat", "20", "operator#(,20,0,1"},
        {"AutoFormat", "21", "end operator,20,0,0"},
        {"AutoFormat", "22", "namespace $,22,0,1"},
        {"AutoFormat", "23", "end namespace,22,0,0"},
        {"AutoFormat", "24", "with $,24,0,1"},
        {"AutoFormat", "25", "end with,24,0,0"},
        {"AutoFormat", "26", "'{,26,0,1"},
        {"AutoFormat", "27", "'},26,0,0"},
        {"AutoFormat", "28", "asm,28,0,1"},
        {"AutoFormat", "29", "end asm,28,0,0"},
        {"AutoFormat", "30", "constructor $,30,0,1"},
        {"AutoFormat", "31", "end constructor,30,0,0"},
        {"AutoFormat", "32", "destructor $,32,0,1"},
        {"AutoFormat", "33", "end destructor,32,0,0"},
        {"AutoFormat", "34", "enum,34,0,1"},
        {"AutoFormat", "35", "end enum,34,0,0"},
        {"AutoFormat", "36", "class $,36,0,1"},
        {"AutoFormat", "37", "end class,36,0,0"},
        {"Resource", "Export", "1,2,0,rsrc.bi"},
        {"Resource", "Grid", "3,3,1,1,1,32896,0,1,0,0,0,1"},
        {"Tools", "1", "&Calculator,calc.exe"},
        {"Tools", "2", "&Notepad,notepad.exe"},
        {"Tools", "3", "Paint,mspaint.exe"},
        {"Tools", "4", "Explore Current Path,$"},
        {"Tools", "5",
         "Command prompt,cmd.exe \"/K \"$C\\fbc.exe\" -version && title FreeBASIC && path "
         "$C;%PATH%\""},
        {"Tools", "6", "Compiler Version,cmd.exe \"/k \"$C\\fbc.exe\" -version\""},
        {"Tools", "7", "ApiFileCreator,$A\\Tools\\Orlimax.exe \"$A\""},
        {"Help", "1", "Win32,$H\\WIN32.HLP"},
        {"Help", "2", "FreeBASIC,$H\\FB.chm"},
        {"Help", "3", "Window styles,$A\\Help\\Windows_styles.chm"},
        {"Help", "4", "Corvane+ help,$A\\Help\\Corvane.chm"},
        {"Help", "Path", "\\FreeBASIC\\Help"},
        {"Project", "Path", "$A\\Projects"},
        {"Include", "Path", "$C\\inc"},
        {"Make", "fbcPath", "\\FreeBASIC"},
        {"Make", "Module", "Module Build,fbc -c"},
        {"Make", "Current", "3"},
        {"Make", "1", "Windows GUI,fbc -s gui"},
        {"Make", "2", "Windows GUI (debug),fbc -g -s gui"},
        {"Make", "3", "Windows Console,fbc -s console"},
        {"Make", "4", "Windows Console (debug),fbc -g -s console"},
        {"Make", "5", "Deprecated GUI,fbc -lang deprecated -s gui"},
        {"Make", "6", "Deprecated GUI (debug),fbc -lang deprecated -g -s gui"},
        {"Make", "7", "Deprecated Console,fbc -lang deprecated -s console"},
        {"Make", "8", "Deprecated Console (debug),fbc -lang deprecated -g -s console"},
        {"Make", "9", "QB GUI,fbc -lang qb -s gui"},
        {"Make", "10", "QB GUI (debug),fbc -lang qb -g -s gui"},
        {"Make", "11", "QB Console,fbc -lang qb -s console"},
        {"Make", "12", "QB Console (debug),fbc -lang qb -g -s console"},
        {"Make", "13", "Windows dll,fbc -s gui -dll -export"},
        {"Make", "14", "Library,fbc -lib"},
        {"Open", "1", ".bmp.,mspaint.exe"},
        {"Open", "2", ".doc.rtf.,wordpad.exe"},
        {"Api", "Api",
         "fb (FreeBASIC),gdip (Gdi+),ogl (OpenGL),win (Windows),wx (wx Widgets),fmod (fmod Sound)"},
        {"Api", "DefApi", "fb (FreeBASIC)"},
        {"Api", "Call", "fbCall.api,gdipCall.api,oglCall.api,winCall.api,wxCall.api,fmodCall.api"},
        {"Api", "Const", "fbConst.api,oglConst.api,winConst.api"},
        {"Api", "Struct", "fbStruct.api,gdipStruct.api,winStruct.api,fmodStruct.api"},
        {"Api", "Word", "fbWord.api,winWord.api,fmodWord.api"},
        {"Api", "Type", "fbType.api,oglType.api,winType.api"},
        {"Api", "Case", "fbCase.api"},
        {"Api", "Desc", "fbDesc.api,winDesc.api"},
        {"Api", "Msg", "winMsg.api"},
        {"Api", "Enum", "fmodEnum.api"},
        {"Template", "txtfiles", ".bas.bi.rc.txt.xml."},
        {"Template", "binfiles", ".bmp.jpg.ico.cur."},
        {"Printer", "Page", "21000,29700,1000,1000,1000,1000,66"},
        {"Language", "Language", "(None)"},
    };
    const auto sections = Parse(DefaultSettingsText());
    for (const auto& c : cases) {
        const Key* k = Find(Find(sections, c.section), c.key);
        // A missing key ends the test before it is dereferenced, while a wrong value is only
        // noted, so one run can show several differing values.
        ASSERT_NE(k, nullptr) << "[" << c.section << "] " << c.key;
        EXPECT_EQ(k->value, c.value) << "[" << c.section << "] " << c.key;
    }
}

TEST(DefaultSettings, KeywordGroupsAreQuotedListsWithATrailingBlank) {
    // The word counts catch a lost or doubled keyword. C0, for instance, runs from Abs to Tan and
    // holds 17 words. A change to a list needs its count changed here as well.
    struct Case { const char* key; size_t words; };
    const Case cases[] = {
        {"C0", 17}, {"C1", 13}, {"C2", 17}, {"C3", 22}, {"C4", 21}, {"C5", 67}, {"C6", 56}, {"C7", 80},
        {"C8", 77}, {"C9", 27}, {"C10", 43}, {"C11", 47}, {"C12", 18}, {"C13", 0}, {"C14", 0}, {"C15", 0},
        {"C16", 0}, {"C17", 0}, {"C18", 0}, {"C19", 556}, {"C20", 52}, {"C21", 0},
    };
    const auto sections = Parse(DefaultSettingsText());
    const Section* edit = Find(sections, "Edit");
    for (const auto& c : cases) {
        const Key* k = Find(edit, c.key);
        ASSERT_NE(k, nullptr) << c.key;
        const std::string& v = k->value;
        // A value of one lone quote would satisfy both the front and the back check below, so at
        // least two characters are required first.
        ASSERT_GE(v.size(), 2u) << c.key;
        EXPECT_EQ(v.front(), '"') << c.key;
        EXPECT_EQ(v.back(), '"') << c.key;
        const std::string inner = v.substr(1, v.size() - 2);
        EXPECT_EQ(Words(inner).size(), c.words) << c.key;
        // An empty group is just "", and its inner text has no first or last character to look at.
        if (c.words) {
            // The list has to end in a blank, so that each word, the last one included, is
            // followed by one.
            EXPECT_EQ(inner.back(), ' ') << c.key;
            EXPECT_EQ(inner.find("  "), std::string::npos) << c.key;
            EXPECT_NE(inner.front(), ' ') << c.key;
        }
    }
}

TEST(DefaultSettings, AssemblerGroupHoldsDistinctRealMnemonics) {
    // Taken through the lookup, so the outer quotes are already gone and the text starts directly
    // with "adc". The blank at the end must survive, as the ends_with check shows.
    const std::string c19 = DefaultSettingValue("Edit", "C19");
    const auto words = Words(c19);
    ASSERT_EQ(words.size(), 556u);
    EXPECT_TRUE(c19.starts_with("adc add addpd addps ")) << c19.substr(0, 40);
    EXPECT_TRUE(c19.ends_with(" xorps aaa aad aam aas ")) << c19.substr(c19.size() - 40);
    // A set drops repeats, so any word that occurs twice makes it smaller than the list.
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << "repeated word";
    // Alphabetical, apart from the four ASCII adjust instructions at the end.
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end() - 4));
    // Only lower-case letters and digits may occur. The cast is needed because islower and isdigit
    // are undefined for negative char values.
    for (const auto& w : words)
        for (char ch : w) ASSERT_TRUE(std::islower(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch))) << w;
    // One sample of each family; none of them is a register or size word of the neighbouring group.
    const std::set<std::string> set(words.begin(), words.end());
    // The count and the sort order would still hold if one instruction were swapped for a made-up
    // word that sorts into the same place; these samples make sure that well-known ones are really
    // present.
    for (const char* w : {"mov", "jnz", "rep", "cmpxchg8b", "fld", "fsincos", "fucomip", "emms", "paddusb",
                          "movaps", "cvttss2si", "addpd", "movdqa", "haddps", "pshufb", "int3"})
        EXPECT_TRUE(set.count(w)) << w;
    // The register and size words of C20 must not turn up in C19, so that no word belongs to both
    // groups.
    for (const auto& reg : Words(DefaultSettingValue("Edit", "C20"))) EXPECT_FALSE(set.count(reg)) << reg;
}

// WCAG contrast ratio of two Windows colours (0x00BBGGRR, top byte ignored).
double Contrast(int64_t a, int64_t b) {
    // Works out relative luminance. Each channel is scaled to 0..1 and turned from its gamma-coded
    // value into linear light before the three are weighted and added.
    auto lum = [](int64_t c) {
        auto ch = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        // Windows colours keep red in the lowest byte, so 255 is pure red and 16711680 (0xFF0000)
        // pure blue. Masking each byte also drops any style bits above the colour, which lets
        // theme values be passed in as they are.
        return 0.2126 * ch(c & 255) + 0.7152 * ch((c >> 8) & 255) + 0.0722 * ch((c >> 16) & 255);
    };
    const double la = lum(a), lb = lum(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1, and black against white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(DefaultSettings, ThemesAreCompleteDistinctAndReadable) {
    const auto sections = Parse(DefaultSettingsText());
    const Section* theme = Find(sections, "Theme");
    const char* names[] = {"Default", "Black Night", "Soothe", "Breeze", "BlueFB", "Connexion", "Ember",
                           "Visual Studio"};
    // One entry per theme, without its name. Within an entry, 0 to 20 are the keyword groups and
    // 21 to 51 the window colours, so the page background is at 21 and the plain text at 22.
    std::vector<std::vector<int64_t>> records;
    for (int n = 1; n <= 8; ++n) {
        const Key* k = Find(theme, std::to_string(n));
        ASSERT_NE(k, nullptr) << n;
        const auto fields = Split(k->value, ',');
        // 53 fields are the name and 52 numbers; the fixed indexes used later depend on this
        // count.
        ASSERT_EQ(fields.size(), 53u) << n;
        EXPECT_EQ(fields[0], names[n - 1]);
        EXPECT_LE(fields[0].size(), 31u);
        std::vector<int64_t> numbers;
        for (size_t i = 1; i < fields.size(); ++i) {
            // all_of is true for an empty field, so the digit check alone would let one through.
            ASSERT_FALSE(fields[i].empty()) << n;
            ASSERT_TRUE(std::all_of(fields[i].begin(), fields[i].end(), ::isdigit)) << n << ": " << fields[i];
            numbers.push_back(ReadSettingsNumber(fields[i]));
            // The digit check has already ruled out a minus sign, so only the upper end of the
            // 32-bit signed range is left to test.
            ASSERT_LE(numbers.back(), INT32_MAX) << n;
        }
        records.push_back(numbers);
    }
    for (size_t t = 0; t < records.size(); ++t) {
        // Index 0 is the first number after the name. In the Default theme index 10 is 536871040,
        // which is 0x20000080: the mark 0x20000000 on top of the colour 0x80.
        const auto& r = records[t];
        // Resource scripts and inline assembler keep their marks in every theme.
        EXPECT_TRUE(r[10] & 0x20000000) << names[t];
        EXPECT_TRUE(r[19] & 0x10000000) << names[t];
        EXPECT_TRUE(r[20] & 0x10000000) << names[t];
        // Only the style bits may stand above the colour.
        for (size_t i = 0; i < 21; ++i) EXPECT_EQ(r[i] & ~0x33FFFFFFLL, 0) << names[t] << " group " << i;
        // Window colour i lies at 21 + i, after the 21 keyword groups. In the Default theme the
        // text value is 268435456, or 0x10000000: black with a style bit, which Contrast ignores.
        const int64_t back = r[21], text = r[22];
        // The second colours of comments, strings, numbers and operators are drawn on the page.
        for (size_t i = 14; i <= 17; ++i) EXPECT_EQ(r[21 + i], back) << names[t] << " colour " << i;
        // Plain text is held to the stricter limit of 4.5 in all eight themes, the fixed looks
        // included; keyword groups need just 3.0, and only in the themes between those.
        EXPECT_GE(Contrast(text, back), 4.5) << names[t];
        // Default and Visual Studio are fixed looks; the themes between them are this program's own, and
        // every keyword group must stand out from their page.
        if (t > 0 && t < 7) {
            // With t from 1 to 6 this runs from Black Night to Ember, and each of the 21 groups is
            // measured against that theme's own background.
            for (size_t i = 0; i <= 20; ++i) EXPECT_GE(Contrast(r[i], back), 3.0) << names[t] << " group " << i;
        }
        // Starting at t + 1 compares each pair of themes once and never a theme with itself. The
        // names are not part of the records, so two themes with the same colours fail even if they
        // are called differently.
        for (size_t u = t + 1; u < records.size(); ++u) EXPECT_NE(records[t], records[u]) << names[t] << names[u];
    }
    // A theme counts as dark when its background is close to black. A ratio under 1.5 means a
    // luminance below 0.025, as (0.025 + 0.05) / 0.05 is 1.5.
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& r) { return Contrast(r[21], 0) < 1.5; }))
        << "no dark theme";

    // The last theme is the editor's default look: [Edit] Colors, then [Win] Colors but for the code
    // tip selection and property parameter colours.
    std::vector<int64_t> want;
    // The order of the two loops mirrors a theme record: the 21 values of [Edit] Colors fill 0 to
    // 20, and the 31 of [Win] Colors follow at 21 to 51.
    for (const auto& v : Split(Find(Find(sections, "Edit"), "Colors")->value, ',')) want.push_back(ReadSettingsNumber(v));
    for (const auto& v : Split(Find(Find(sections, "Win"), "Colors")->value, ',')) want.push_back(ReadSettingsNumber(v));
    // Also protects the two writes below, which need indexes 50 and 51 to exist.
    ASSERT_EQ(want.size(), 52u);
    // The last two values of [Win] Colors are both 128, and the theme has its own in their place:
    // 16711680, a pure blue, and 210, a dark red.
    want[50] = 16711680;
    want[51] = 210;
    // Records start at 0, so index 7 is theme 8, the one that [Theme] Current selects. Changing a
    // colour in [Edit] or [Win] therefore means changing this theme too.
    EXPECT_EQ(records[7], want);
}

using Buffers = test::NumberedTexts;

TEST(DefaultSettings, ReadBackGivesTheBuiltInFontWeightAndTheListsWithoutQuotes) {
    // {height, charset, face, weight, italic} with the built-in weight and italic in place.
    int32_t record[5] = {0, 0, 1, 400, 0};
    Buffers buffers;
    // The stored value "-15,0,Courier New" has three fields for a record of five. The face goes to
    // the numbered text given by the 1 in the third slot, while weight and italic have no field
    // and must keep the 400 and 0 put there beforehand.
    ParseSettingsRecord("44044", DefaultSettingValue("Edit", "EditFont"), reinterpret_cast<uint8_t*>(record),
                        buffers);
    EXPECT_EQ(record[0], -15);
    EXPECT_EQ(record[1], 0);
    EXPECT_EQ(buffers.text[1], "Courier New");
    // Would no longer be 400 if the parser cleared the slots that the value does not reach.
    EXPECT_EQ(record[3], 400);
    EXPECT_EQ(record[4], 0);

    // The file holds "" for this key, and the lookup takes the pair of quotes off. In C0 the blank
    // before the closing quote has to stay.
    EXPECT_EQ(DefaultSettingValue("Edit", "C13"), "");
    EXPECT_EQ(DefaultSettingValue("Edit", "C0"),
              "Abs ACos ASin ATan2 Atn Cos Exp Fix Frac Int Log Randomize Rnd Sgn Sin Sqr Tan ");
}

TEST(DefaultSettings, ValueLookupReadsAsTheProfileFunctions) {
    // A missing section, a missing key and a key that holds "" all give an empty text, so a caller
    // cannot tell them apart by the result. Quotes come off when they enclose the whole value; the
    // one in Tools 6 starts in the middle, so its closing quote stays as well.
    struct Case { const char* section; const char* key; const char* want; };
    const Case cases[] = {
        {"Win", "Version", "1077"},
        {"WIN", "version", "1077"},               // names compare without letter case
        {"edit", "c21", ""},                       // "" holds nothing
        {"Edit", "C12", "Byte Double Integer Long LongInt Object Short Single String UByte UInteger ULong "
                        "ULongInt UShort WString ZString Ptr Any "},
        {"Tools", "6", "Compiler Version,cmd.exe \"/k \"$C\\fbc.exe\" -version\""},  // quotes inside stay
        {"Block", "5", "'{,'},,,4"},
        {"Help", "Path", "\\FreeBASIC\\Help"},
        {"Archive", "Target", "$P\\Archive"},
        {"Win", "AppPath", ""},                    // not in the defaults
        {"NoSuchSection", "Path", ""},
        {"Win", "", ""},
        {"", "Winpos", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultSettingValue(c.section, c.key), c.want) << "[" << c.section << "] " << c.key;
}

TEST(DefaultSettings, SectionBlockIsZeroSeparatedKeyLines) {
    const auto sections = Parse(DefaultSettingsText());
    for (const char* name : {"Block", "AutoFormat", "Make", "Api"}) {
        // Builds the expected block from the parsed keys: each line as name=value with a zero
        // after it, then one more zero to end the list. Quotes would stay on, since the parsed
        // values are raw.
        std::string want;
        for (const auto& k : Find(sections, name)->keys) {
            want += k.name + "=" + k.value;
            want.push_back('\0');
        }
        want.push_back('\0');
        EXPECT_EQ(DefaultSectionBlock(name), want) << name;
    }
    // The section name is given in lower case although the file writes [Block], so this also shows
    // that letter case is ignored.
    const std::string block = DefaultSectionBlock("block");
    // Only guards against an empty or stub result; the offset computed below also needs the block
    // to be at least as long as the expected ending.
    ASSERT_GE(block.size(), 2u);
    // Bytes takes the length from the array and drops just the terminator the compiler adds, so
    // the zero written in the literal is kept. A plain std::string made from the pointer would
    // stop at the first zero.
    const std::string first = Bytes("0=%private %public function $,End Function,,,6\0");
    // The literal is in two pieces because "\020" would be read as one octal escape and swallow
    // the digits of the key. The leading zero ends the line of key 19, which proves that 20 starts
    // a line of its own, and the two final zeros end that line and the block.
    const std::string last = Bytes("\0" "20=class $,End Class,,,4\0\0");
    EXPECT_EQ(block.substr(0, first.size()), first);
    EXPECT_EQ(block.substr(block.size() - last.size()), last);
    EXPECT_EQ(DefaultSectionBlock("AUTOFORMAT"), DefaultSectionBlock("AutoFormat"));
    // Comment lines are not key lines.
    EXPECT_EQ(DefaultSectionBlock("Archive"),
              Bytes("Winpos=220,160,420,330\0Skip=Bak\0Target=$P\\Archive\0Date=1\0\0"));
    // An unknown section gives a text of length zero, not a lone closing zero as an empty list
    // would have. An empty name is treated the same way.
    EXPECT_EQ(DefaultSectionBlock("NoSuchSection"), "");
    EXPECT_EQ(DefaultSectionBlock(""), "");
}

}  // namespace
}  // namespace corvane
