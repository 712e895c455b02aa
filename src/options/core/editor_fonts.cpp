// Built-in values, repair and stored form of the font records.
#include "options/core/editor_fonts.h"

#include <cstring>

#include "app/core/default_settings.h"
#include "app/core/settings_record.h"
#include "options/core/record_value.h"

namespace corvane {
namespace {

// 8 points at 96 dots per inch.
constexpr int32_t kToolFontHeight = -11;
constexpr char kToolFontFace[] = "Tahoma";

}  // namespace

void FontSetting::SetFace(std::string_view text) {
    const size_t n = text.size() < kFontFaceMax ? text.size() : kFontFaceMax;
    // Clearing all 32 bytes and copying at most 31 leaves a closing zero, which Face() needs to
    // find the end. The text must not point into this same face, as it would be wiped before the
    // copy.
    std::memset(face, 0, sizeof face);
    std::memcpy(face, text.data(), n);
}

bool operator==(const FontSetting& a, const FontSetting& b) {
    // Faces are compared as text up to the first zero, not as whole buffers.
    return a.height == b.height && a.charset == b.charset && a.Face() == b.Face() && a.weight == b.weight &&
           a.italic == b.italic;
}

const char* FontKey(EditorFontKind kind) {
    switch (kind) {
        case EditorFontKind::Code: return "EditFont";
        case EditorFontKind::LineNumbers: return "LnrFont";
        case EditorFontKind::Tools: return "ToolFont";
    }
    return "";
}

FontSetting DefaultFont(EditorFontKind kind) {
    // Character set and italic start at 0 and stay so unless the default text sets them.
    FontSetting font{};
    font.weight = kFontWeightNormal;
    if (kind == EditorFontKind::Tools) {
        font.height = kToolFontHeight;
        font.SetFace(kToolFontFace);
    }
    // The tools font has no key in the default text; should a later default text give it one, it wins.
    ParseFontValue(DefaultSettingValue("Edit", FontKey(kind)), font);
    // A value that stops before the face empties it during parsing, so the tools face has to be
    // put back afterwards.
    if (font.Face().empty() && kind == EditorFontKind::Tools) font.SetFace(kToolFontFace);
    return font;
}

void RepairFont(FontSetting& font, EditorFontKind kind) {
    const FontSetting defaults = DefaultFont(kind);
    if (font.Face().empty()) font.SetFace(defaults.Face());
    // Both signs are valid and the limits are included: -11 and 200 stay, while 0 and 201 take the
    // built-in height.
    if (font.height == 0 || font.height > kFontHeightLimit || font.height < -kFontHeightLimit)
        font.height = defaults.height;
    if (font.charset < 0 || font.charset > 255) font.charset = defaults.charset;
    if (font.weight < 0 || font.weight > kFontWeightMax) font.weight = defaults.weight;
}

FontRecord StoredFont(const FontSetting& font, uint32_t faceRef) {
    // Only the reference goes into the record; the caller has to keep the face text that belongs
    // to it.
    return FontRecord{font.height, font.charset, faceRef, font.weight, font.italic};
}

FontSetting FontFromStored(const FontRecord& record, std::string_view face) {
    FontSetting font{};
    font.height = record.height;
    font.charset = record.charset;
    font.SetFace(face);
    font.weight = record.weight;
    font.italic = record.italic;
    return font;
}

std::string FormatFontValue(const FontSetting& font) {
    SingleTextField texts;
    texts.text = std::string(font.Face());
    const FontRecord record = StoredFont(font, SingleTextField::kRef);
    return FormatSettingsRecord(kFontDescriptor, reinterpret_cast<const uint8_t*>(&record), texts);
}

bool ParseFontValue(std::string_view value, FontSetting& font) {
    if (value.empty()) return false;
    SingleTextField texts;
    // The record starts with the font's present numbers, so fields the value does not reach come
    // back unchanged. The texts start empty, which is why an unreached face is lost.
    FontRecord record = StoredFont(font, SingleTextField::kRef);
    ParseSettingsRecord(kFontDescriptor, value, reinterpret_cast<uint8_t*>(&record), texts);
    font = FontFromStored(record, texts.text);
    return true;
}

}  // namespace corvane
