// Descriptor walk and number reading behind LoadSettingsArray and SaveSettingsArray.
#include "app/core/settings_record.h"

#include <cmath>
#include <cstring>

namespace corvane {
namespace {

// Converts between the raw bytes of a record and one line of comma-separated text.
// FormatSettingsRecord and ParseSettingsRecord walk the same descriptor and advance a byte offset
// by FieldWidth, so both find a field at the same place. Numbers are read by ReadSettingsNumber,
// which turns unreadable text into 0 instead of reporting an error. Texts lie outside the record,
// which holds only references to them.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The 99 is above every radix in use, so one comparison with the radix rejects both foreign
// characters and digits too large for it, such as "8" in octal.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Rounds to the nearest integer, halves to even, and keeps the result inside int64's range.
int64_t RoundHalfEven(double v) {
    if (std::isnan(v)) return 0;
    // The limits are tested before the cast, because converting a double outside int64's range is
    // undefined.
    if (v >= 9.2233720368547758e18) return INT64_MAX;
    if (v <= -9.2233720368547758e18) return INT64_MIN;
    double floor = std::floor(v);
    double frac = v - floor;
    int64_t base = static_cast<int64_t>(floor);
    if (frac > 0.5) return base + 1;
    if (frac < 0.5) return base;
    // Only exact halves get here: 2.5 has base 2 and stays 2, 3.5 has base 3 and becomes 4, and
    // -2.5 has base -3 and becomes -2.
    return (base % 2 == 0) ? base : base + 1;
}

int FieldWidth(char digit) {
    switch (digit) {
        case '0': case '4': return 4;
        case '1': return 1;
        case '2': return 2;
        default: return 0;
    }
}

// Copies the bytes because a field may lie at an odd address: in a "14" record the 4-byte field
// starts at offset 1.
uint32_t LoadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

int64_t ReadSettingsNumber(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i + 1 < n && text[i] == '&') {
        int radix = 0;
        switch (text[i + 1]) {
            case 'H': case 'h': radix = 16; break;
            case 'O': case 'o': radix = 8; break;
            case 'B': case 'b': radix = 2; break;
            default: break;
        }
        if (radix == 0) return 0;
        i += 2;
        uint64_t value = 0;  // wraps like the fixed-width integer it stands for
        // Stops at the first character that is no digit of the radix, so "&HFFz" gives 255. The
        // sign is applied afterwards, and "-&H10" gives -16.
        while (i < n && DigitValue(text[i]) < radix) {
            value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(DigitValue(text[i]));
            ++i;
        }
        uint64_t result = negative ? (0 - value) : value;
        return static_cast<int64_t>(result);
    }
    // Decimal: collect mantissa and exponent as text and let strtod do the exact conversion.
    std::string number;
    if (negative) number.push_back('-');
    bool anyDigit = false;
    while (i < n && IsDigit(text[i])) { number.push_back(text[i++]); anyDigit = true; }
    if (i < n && text[i] == '.') {
        number.push_back('.');
        ++i;
        while (i < n && IsDigit(text[i])) { number.push_back(text[i++]); anyDigit = true; }
    }
    if (!anyDigit) return 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == '-' || text[j] == '+')) exponent.push_back(text[j++]);
        // An exponent counts only if a digit follows, so "12e" reads as 12. The marker is always
        // passed on as "e", since strtod does not accept "D".
        if (j < n && IsDigit(text[j])) {
            // Very long exponents saturate; strtod copes with the huge values that follow.
            int digits = 0;
            while (j < n && IsDigit(text[j])) {
                if (digits++ < 6) exponent.push_back(text[j]);
                ++j;
            }
            number += exponent;
        }
    }
    // A number too large for a double comes back from strtod as infinity, which the rounding turns
    // into INT64_MAX.
    return RoundHalfEven(std::strtod(number.c_str(), nullptr));
}

size_t SettingsRecordSize(std::string_view descriptor) {
    size_t size = 0;
    for (char d : descriptor) size += static_cast<size_t>(FieldWidth(d));
    return size;
}

// Each field puts a comma in front of itself and the first one is removed at the end. A "24"
// record holding 400 and -15 becomes "400,-15", with the second number read from offset 2. Widths
// 1 and 2 are written as unsigned, width 4 as signed.
std::string FormatSettingsRecord(std::string_view descriptor, const uint8_t* record,
                                 const SettingsTextFields& texts) {
    std::string out;
    size_t offset = 0;
    for (char d : descriptor) {
        switch (d) {
            case '0':
                out.push_back(',');
                out.append(texts.Text(LoadU32(record + offset)));
                break;
            case '1':
                out.push_back(',');
                out += std::to_string(static_cast<unsigned>(record[offset]));
                break;
            case '2': {
                uint16_t v;
                std::memcpy(&v, record + offset, 2);
                out.push_back(',');
                out += std::to_string(static_cast<unsigned>(v));
                break;
            }
            case '4': {
                int32_t v;
                std::memcpy(&v, record + offset, 4);
                out.push_back(',');
                out += std::to_string(v);
                break;
            }
            default:
                break;
        }
        offset += static_cast<size_t>(FieldWidth(d));
    }
    if (!out.empty()) out.erase(0, 1);
    return out;
}

void ParseSettingsRecord(std::string_view descriptor, std::string_view value, uint8_t* record,
                         SettingsTextFields& texts) {
    std::string_view rest = value;
    size_t offset = 0;
    for (char d : descriptor) {
        const size_t comma = rest.find(',');
        const std::string_view field = rest.substr(0, comma);
        switch (d) {
            case '0':
                // The reference is read from the record and never replaced, so the caller must
                // have put it there before loading.
                texts.SetText(LoadU32(record + offset), field.substr(0, kSettingsTextMax));
                break;
            case '1': case '2': case '4':
                // Tests the whole remainder, not the field: for "111", the value "5,,7" stores 0
                // in the second byte, while "5" leaves the second and third as they were.
                if (!rest.empty()) {
                    // The low bytes of the number, as a little-endian record stores them.
                    const uint64_t v = static_cast<uint64_t>(ReadSettingsNumber(field));
                    // Higher bytes are dropped without a range check: 300 in a one-byte field is
                    // stored as 44.
                    for (int b = 0; b < FieldWidth(d); ++b)
                        record[offset + static_cast<size_t>(b)] = static_cast<uint8_t>(v >> (8 * b));
                }
                break;
            default:
                break;
        }
        offset += static_cast<size_t>(FieldWidth(d));
        rest = (comma == std::string_view::npos) ? std::string_view() : rest.substr(comma + 1);
    }
}

// Works in place, one character for one, so the text keeps its length. Parsing splits at every
// comma and knows no quoting, so a text's own commas have to be exchanged before formatting and
// restored after loading. A null buffer is ignored.
void ReplaceChar(char* buffer, char from, char to) {
    if (!buffer) return;
    for (char* p = buffer; *p; ++p)
        if (*p == from) *p = to;
}

}  // namespace corvane
