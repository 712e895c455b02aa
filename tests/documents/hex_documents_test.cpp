// Hex documents through real files: a file that cannot be read is reported and opens no tab, a missing
// one opens empty and saving creates it, and a file changed outside is read into the editor again.
#include <richedit.h>

#include "documents_fixture.h"

namespace corvane {
namespace {

using test::DocumentsTest;
using test::ReadWholeFile;
using test::WriteFromOutside;
using test::WriteWholeFile;

// Appends by count, so zero bytes are kept. The control needs the number of bytes taken and a
// return of 0 to go on; any other value ends the stream.
DWORD CALLBACK CollectBytes(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* written) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(bytes));
    *written = bytes;
    return 0;
}

// Every byte of the hex editor (its window text stops at the first zero byte).
std::string HexBytes(HWND hex) {
    std::string bytes;
    EDITSTREAM es{};
    // The address of a local is enough, since SendMessageA returns only after the last callback.
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&bytes);
    es.pfnCallback = CollectBytes;
    SendMessageA(hex, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    return bytes;
}

class HexDocumentsTest : public DocumentsTest {
protected:
    HWND OpenHex(const std::string& name) {
        OpenDocument(File(name).c_str(), 1);
        // Lets messages posted while opening run before the lookup. The result is null when no tab
        // was opened.
        test::PumpMessages();
        return FindDocument(File(name).c_str(), false);
    }
};

TEST_F(HexDocumentsTest, AFileThatCannotBeReadOpensNoTabAndSaysSo) {
    ASSERT_TRUE(WriteWholeFile(File("held.bin"), std::string("\0\1\2", 3)));
    HANDLE holder = CreateFileA(File("held.bin").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(CreateDirectoryA(File("folder.bin").c_str(), nullptr));
    for (const char* name : {"held.bin", "folder.bin"}) {
        // Each name must bring exactly one message of its own.
        Shown().clear();
        EXPECT_EQ(OpenHex(name), nullptr) << name;
        EXPECT_EQ(TabCount(), 0) << name << ": an empty document stands in for the file";
        ASSERT_EQ(Shown().size(), 1u) << name;
        EXPECT_NE(Shown()[0].text.find(File(name)), std::string::npos) << Shown()[0].text;
        // The type also carries the button flags, so only the icon bits are compared.
        EXPECT_EQ(Shown()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR)) << name;
    }
    // The handle shares nothing, so it has to go before the content can be read back.
    CloseHandle(holder);
    EXPECT_EQ(ReadWholeFile(File("held.bin")), std::string("\0\1\2", 3));
}

TEST_F(HexDocumentsTest, AMissingFileOpensEmptyAndSavingCreatesIt) {
    HWND hex = OpenHex("new.bin");
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(GetDlgCtrlID(hex), kHexEditorId);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(HexBytes(hex), "");
    // Ten digits make five bytes. With 0D 0A and 1A among them, a save that treated the content as
    // text could alter or cut it.
    SendMessageA(hex, EM_REPLACESEL, 2, reinterpret_cast<LPARAM>("00FF0D0A1A"));
    ASSERT_EQ(SaveCurrentDocument(), SaveOutcome::Saved);
    EXPECT_EQ(ReadWholeFile(File("new.bin")), std::string("\0\xFF\r\n\x1A", 5));
}

TEST_F(HexDocumentsTest, AFileChangedOutsideIsReadAgainWhole) {
    const std::string before("\0before\0", 8);
    ASSERT_TRUE(WriteWholeFile(File("out.bin"), before));
    HWND hex = OpenHex("out.bin");
    ASSERT_NE(hex, nullptr);
    ASSERT_EQ(HexBytes(hex), before);
    CheckOutsideChanges(main);
    EXPECT_TRUE(Shown().empty()) << "nothing changed";

    std::string after(70000, '\0');
    // 31 is odd, so each run of 256 bytes holds every value once: 0, 31, 62 and so on. The 70,000
    // bytes also exceed what a 16-bit length can count.
    for (size_t k = 0; k < after.size(); ++k) after[k] = static_cast<char>(k * 31);
    ASSERT_TRUE(WriteFromOutside(File("out.bin"), after));

    // The answer has to be in place first, because the question comes up inside the check.
    Answer(IDYES);
    CheckOutsideChanges(main);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(HexBytes(hex), after);
    EXPECT_EQ(SendMessageA(hex, EM_GETMODIFY, 0, 0), 0);
    // Reading the file again must also take over its new time stamp, or each later check would ask
    // once more.
    CheckOutsideChanges(main);
    EXPECT_EQ(Shown().size(), 1u) << "asked twice";
}

}  // namespace
}  // namespace corvane
