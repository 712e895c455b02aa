// Text fields of a settings record backed by numbered buffers: reference n is buffer n, 0 is none.
// The 64-bit native build cannot keep real addresses in a record's 4-byte text fields.
#pragma once

#include <map>
#include <string>

#include "app/core/settings_record.h"

namespace corvane::test {

class NumberedTexts : public SettingsTextFields {
public:
    std::map<uint32_t, std::string> text;
    std::string_view Text(uint32_t ref) const override {
        auto it = text.find(ref);
        return it == text.end() ? std::string_view() : std::string_view(it->second);
    }
    void SetText(uint32_t ref, std::string_view t) override {
        if (ref) text[ref] = std::string(t);
    }
};

}  // namespace corvane::test
