// The three font records [Edit] EditFont, LnrFont and ToolFont: height, character set, face, weight, italic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

enum class EditorFontKind {
    Code,         // [Edit] EditFont: code and text editors (with an italic twin)
    LineNumbers,  // [Edit] LnrFont
    Tools,        // [Edit] ToolFont: panes and popups
};
inline constexpr EditorFontKind kEditorFontKinds[] = {EditorFontKind::Code, EditorFontKind::LineNumbers,
                                                       EditorFontKind::Tools};

// The key's layout under "44044". In the 32-bit program `face` holds the address of a buffer of at least
// 256 bytes, since loading copies up to 255 characters into it.
#pragma pack(push, 1)
struct FontRecord {
    int32_t height;   // logical units, negative: character height (as CreateFontA takes it)
    int32_t charset;
    uint32_t face;    // text reference
    int32_t weight;
    int32_t italic;
};
#pragma pack(pop)
static_assert(sizeof(FontRecord) == 20);
static_assert(offsetof(FontRecord, face) == 8);
static_assert(offsetof(FontRecord, italic) == 16);

inline constexpr char kFontDescriptor[] = "44044";
// A face name holds what LOGFONTA's 32-byte face field takes.
inline constexpr size_t kFontFaceMax = 31;
// Loaded heights beyond this, and a height of 0, are taken as broken.
inline constexpr int32_t kFontHeightLimit = 200;
inline constexpr int32_t kFontWeightNormal = 400;
inline constexpr int32_t kFontWeightMax = 1000;

// A font as the program keeps it, with its face in place.
struct FontSetting {
    int32_t height;
    int32_t charset;
    char face[kFontFaceMax + 1];
    int32_t weight;
    int32_t italic;

    std::string_view Face() const { return face; }
    void SetFace(std::string_view text);  // cut to 31 characters
};
static_assert(sizeof(FontSetting) == 48);
bool operator==(const FontSetting& a, const FontSetting& b);

const char* FontKey(EditorFontKind kind);  // "EditFont", "LnrFont", "ToolFont"

// The built-in font: the default settings text's values where it has them (the code and line-number
// fonts give no weight and italic: 400 and 0), else Tahoma for the tools.
FontSetting DefaultFont(EditorFontKind kind);

// Replaces what no font dialog can have produced by the built-in value: an empty face, a height of 0 or
// beyond the limit, a character set outside 0 to 255, a weight outside 0 to 1000. Italic counts as set
// when nonzero and is kept.
void RepairFont(FontSetting& font, EditorFontKind kind);

// The stored form with its face behind the given reference, and back.
FontRecord StoredFont(const FontSetting& font, uint32_t faceRef);
FontSetting FontFromStored(const FontRecord& record, std::string_view face);

// The key's value, and a font from one as LoadSettingsArray fills it: fields the value does not reach keep
// their values, except the face, which is emptied. False and nothing changed for an empty value.
std::string FormatFontValue(const FontSetting& font);
bool ParseFontValue(std::string_view value, FontSetting& font);

}  // namespace corvane
