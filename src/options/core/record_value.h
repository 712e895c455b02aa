// Reads and writes this area's records as the text of one settings key, through the same descriptor walk
// that LoadSettingsArray and SaveSettingsArray use, for the built-in defaults and for platform-free checks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/settings_record.h"

namespace corvane {

// The text behind reference 1 of a record: the one text field the font and theme records have.
class SingleTextField : public SettingsTextFields {
public:
    static constexpr uint32_t kRef = 1;
    std::string text;
    std::string_view Text(uint32_t ref) const override {
        return ref == kRef ? std::string_view(text) : std::string_view();
    }
    void SetText(uint32_t ref, std::string_view t) override {
        if (ref == kRef) text = std::string(t);
    }
};

// Fills a record of numbers from a key's value, as LoadSettingsArray does: false and nothing changed for an
// empty value; fields the value does not reach keep what they held.
bool ParseNumberRecord(std::string_view descriptor, std::string_view value, void* record);
std::string FormatNumberRecord(std::string_view descriptor, const void* record);

}  // namespace corvane
