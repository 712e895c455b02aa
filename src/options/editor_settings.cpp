// The editor records on the settings file, and the fonts made from them.
#include "options/editor_settings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/settings_record.h"
#include "app/settings_file.h"
#include "options/core/code_files.h"

namespace corvane {
namespace {

// Moves the editor records between the settings file and memory, and makes GDI fonts from the font
// settings. Loading starts from the built-in values, lays the stored keys over them and repairs
// the result last; saving goes key by key and carries on after a failure, which shows only in the
// final answer. During a transfer, font and theme records hold plain addresses of text buffers, so
// a buffer must outlive the call that uses it. Changing the records does not change fonts already
// made: those have to be deleted and created again.
static_assert(sizeof(void*) == 4, "font and theme records hold 4-byte text addresses: build for 32-bit Windows");

// Loading copies up to 255 characters and the terminator into a record's text buffer.
constexpr size_t kTextBuffer = kSettingsTextMax + 1;

// No stored value can hold this, so it tells a missing key from an empty one.
constexpr char kMissing[] = "\x7F<missing>";

// The cast loses nothing only because pointers are 4 bytes here. The result is a borrowed address
// and keeps no buffer alive.
uint32_t TextRef(const char* buffer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(buffer)); }

bool LoadFont(EditorFontKind kind, FontSetting& font) {
    char face[kTextBuffer] = {};
    // Numbers the key leaves out keep the font's present values, while the face is taken from the
    // buffer. The buffer has room for the longest settings text, which may be longer than a face
    // name.
    FontRecord record = StoredFont(font, TextRef(face));
    if (!LoadSettingsArray("Edit", FontKey(kind), kFontDescriptor, &record, 0)) return false;
    font = FontFromStored(record, face);
    return true;
}

bool SaveFont(EditorFontKind kind, const FontSetting& font) {
    const FontRecord record = StoredFont(font, TextRef(font.face));
    return SaveSettingsArray("Edit", FontKey(kind), kFontDescriptor, &record, 0) != FALSE;
}

// An empty value still passes a non-null pointer, so the key is written empty; a null pointer
// would delete it.
bool WriteValue(const char* section, const char* key, const std::string& value) {
    return WritePrivateProfileStringA(section, key, value.c_str(), SettingsFilePath()) != FALSE;
}

}  // namespace

EditorRecords& ProgramEditorRecords() {
    // Built on first use with the built-in values; the file's values arrive only when
    // LoadEditorSettings is run on it.
    static EditorRecords records = DefaultEditorRecords();
    return records;
}

EditorFonts& ProgramEditorFonts() {
    static EditorFonts fonts;
    return fonts;
}

void LoadEditorSettings(EditorRecords& records) {
    records = DefaultEditorRecords();
    LoadSettingsArray("Win", "Colors", kColourDescriptor, &records.colours, 0);
    LoadSettingsArray("Edit", "Colors", kKeywordGroupDescriptor, &records.groups, 0);
    LoadSettingsArray("Edit", "CustColors", kCustomColoursDescriptor, &records.customColours, 0);
    LoadSettingsArray("Edit", "EditOpt", kEditorOptionsDescriptor, &records.options, 0);
    // The result is ignored because a missing key leaves the default font in place.
    for (EditorFontKind kind : kEditorFontKinds) LoadFont(kind, records.Font(kind));
    LoadKeywordLists(records.keywords);
    // Stored themes are laid over zeroed slots, so a value that ends early leaves zeros and not
    // numbers from an earlier theme.
    records.themes = ThemeTable{};
    LoadThemes(records.themes);

    char codeFiles[MAX_PATH] = {};
    GetPrivateProfileStringA("Edit", "CodeFiles", kMissing, codeFiles, sizeof codeFiles, SettingsFilePath());
    // A missing key keeps the built-in list, while a key that is present but empty clears it.
    if (std::string_view(codeFiles) != kMissing) records.codeFiles = codeFiles;

    // Repair comes last because it has to see the values from the file, not just the defaults.
    RepairEditorRecords(records);
}

bool SaveColourRecords(const EditorRecords& records) {
    bool ok = SaveSettingsArray("Win", "Colors", kColourDescriptor, &records.colours, 0) != FALSE;
    // The &= operator evaluates its right side even when ok is already false, so one failed write
    // does not hold back the next; && would skip it.
    ok &= SaveSettingsArray("Edit", "Colors", kKeywordGroupDescriptor, &records.groups, 0) != FALSE;
    ok &= SaveSettingsArray("Edit", "CustColors", kCustomColoursDescriptor, &records.customColours, 0) != FALSE;
    return ok;
}

void LoadKeywordLists(KeywordLists& lists) {
    // One buffer serves all the lists in turn, with one byte more than the longest list for the
    // terminator.
    std::vector<char> text(kKeywordListMax + 1);
    const KeywordLists defaults = DefaultKeywordLists();
    for (size_t i = 0; i < kKeywordListCount; ++i) {
        const std::string key = KeywordListKey(static_cast<int>(i));
        text[0] = '\0';
        // The built-in list cannot be the default argument: the profile functions strip its trailing blank.
        GetPrivateProfileStringA("Edit", key.c_str(), kMissing, text.data(), static_cast<DWORD>(text.size()),
                                 SettingsFilePath());
        lists[i] = std::string_view(text.data()) == kMissing ? defaults[i] : std::string(text.data());
    }
}

bool SaveKeywordLists(const KeywordLists& lists) {
    bool ok = true;
    // Reading a profile value strips one pair of enclosing quotes, so the quotes protect a list's
    // trailing blank on its way through the file.
    for (size_t i = 0; i < kKeywordListCount; ++i)
        ok &= WriteValue("Edit", KeywordListKey(static_cast<int>(i)).c_str(), QuotedKeywordValue(lists[i]));
    return ok;
}

bool SaveEditorFonts(const EditorRecords& records) {
    bool ok = true;
    for (EditorFontKind kind : kEditorFontKinds) ok &= SaveFont(kind, records.Font(kind));
    return ok;
}

bool SaveEditorOptions(const EditorOptions& options) {
    return SaveSettingsArray("Edit", "EditOpt", kEditorOptionsDescriptor, &options, 0) != FALSE;
}

void LoadThemes(ThemeTable& table, const char* descriptor) {
    for (int slot = 0; slot < kThemeSlots; ++slot) {
        char name[kTextBuffer] = {};
        // Seeding the record from the slot is what makes the shorter reopen descriptor work: it
        // covers the 21 group values and 29 of the 31 colours, and the last two colours come from
        // the slot.
        ThemeRecord record = StoredTheme(table.slots[slot], TextRef(name));
        if (LoadSettingsArray("Theme", ThemeKey(slot).c_str(), descriptor, &record, 0))
            table.slots[slot] = ThemeFromStored(record, name);
        else
            table.slots[slot] = Theme{};
    }
    char current[32] = {};
    // An empty default is enough here, since a missing and an empty key both lead to the default
    // index.
    GetPrivateProfileStringA("Theme", "Current", "", current, sizeof current, SettingsFilePath());
    table.current = current[0] ? RepairCurrentTheme(ReadSettingsNumber(current)) : kDefaultCurrentTheme;
}

bool SaveThemes(const ThemeTable& table) {
    // A null key name deletes the whole section, so themes no longer in the table do not linger
    // under their old keys. This has to come before the writes below, or it would erase them.
    WritePrivateProfileStringA("Theme", nullptr, nullptr, SettingsFilePath());
    bool ok = WriteValue("Theme", "Current", std::to_string(table.current));
    for (int slot = 0; slot < kThemeSlots; ++slot) {
        const Theme& theme = table.slots[slot];
        // Empty slots get no key and load as empty again, so the other themes keep their numbers:
        // a theme in slot 4 stays under "5".
        if (theme.Empty()) continue;
        const ThemeRecord record = StoredTheme(theme, TextRef(theme.name));
        ok &= SaveSettingsArray("Theme", ThemeKey(slot).c_str(), kThemeDescriptor, &record, 0) != FALSE;
    }
    return ok;
}

bool SaveCodeFiles(const std::string& codeFiles) { return WriteValue("Edit", "CodeFiles", codeFiles); }

bool SaveEditorSettings(const EditorRecords& records) {
    // Each group is saved whether or not the one before it succeeded, so false means that at least
    // one write failed, not that nothing was saved.
    bool ok = SaveColourRecords(records);
    ok &= SaveKeywordLists(records.keywords);
    ok &= SaveEditorFonts(records);
    ok &= SaveEditorOptions(records.options);
    ok &= SaveThemes(records.themes);
    ok &= SaveCodeFiles(records.codeFiles);
    return ok;
}

// A null path answers false. The list is read from the live records, so a changed list counts from
// the next call on.
bool IsCodeFilePath(const char* path) { return path && IsCodeFile(path, ProgramEditorRecords().codeFiles); }

namespace {

// The face the font mapper actually chose for a font, or "" when it cannot be asked.
std::string ChosenFace(HFONT font) {
    HDC dc = GetDC(nullptr);
    if (!dc) return {};
    // The face can only be asked of a font selected into a device context, and the answer names
    // the mapped face, not the requested one.
    HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = {};
    const int n = GetTextFaceA(dc, LF_FACESIZE, face);
    // The old font goes back before the release, because the caller may delete this one and a font
    // must not be deleted while selected.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return n > 0 ? std::string(face) : std::string();
}

}  // namespace

HFONT CreateEditorFont(const FontSetting& font, EditorFontKind kind, bool italic) {
    // Either italic flag is enough, so one setting yields both the upright and the italic code
    // font. If the setting is italic itself, both come out italic.
    auto make = [italic](const FontSetting& f, DWORD pitch, const char* face) {
        return CreateFontA(f.height, 0, 0, 0, f.weight, (italic || f.italic) ? TRUE : FALSE, FALSE, FALSE,
                           static_cast<DWORD>(f.charset & 0xFF), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, pitch, face);
    };
    HFONT handle = make(font, DEFAULT_PITCH | FF_DONTCARE, font.face);
    if (!handle) {
        const FontSetting fallback = DefaultFont(kind);
        handle = make(fallback, DEFAULT_PITCH | FF_DONTCARE, fallback.face);
    }
    // A code font whose face this system lacks would otherwise become whatever the mapper likes best,
    // usually a proportional face that breaks the columns of code: ask for a fixed-pitch one instead.
    // A face the user chose and the system has is kept, fixed pitch or not.
    if (handle && kind == EditorFontKind::Code && lstrcmpiA(ChosenFace(handle).c_str(), font.face) != 0) {
        // The replacement is made before the first font is deleted, so a failure here still leaves
        // a usable handle. An empty answer from ChosenFace also differs from a named face and
        // leads here.
        if (HFONT fixed = make(font, FIXED_PITCH | FF_MODERN, font.face)) {
            DeleteObject(handle);
            handle = fixed;
        }
    }
    return handle;
}

// The caller owns the handles. Assigning the result over a set that is still live would leak the
// old fonts, so DeleteEditorFonts has to run on that set first.
EditorFonts CreateEditorFonts(const EditorRecords& records) {
    EditorFonts fonts;
    fonts.code = CreateEditorFont(records.codeFont, EditorFontKind::Code);
    fonts.codeItalic = CreateEditorFont(records.codeFont, EditorFontKind::Code, true);
    fonts.lineNumbers = CreateEditorFont(records.lineNumberFont, EditorFontKind::LineNumbers);
    fonts.tools = CreateEditorFont(records.toolFont, EditorFontKind::Tools);
    return fonts;
}

void DeleteEditorFonts(EditorFonts& fonts) {
    // The loop goes over the addresses of the members, so each handle is cleared in place and a
    // second call deletes nothing twice.
    for (HFONT* f : {&fonts.code, &fonts.codeItalic, &fonts.lineNumbers, &fonts.tools}) {
        if (*f) DeleteObject(*f);
        *f = nullptr;
    }
}

}  // namespace corvane
