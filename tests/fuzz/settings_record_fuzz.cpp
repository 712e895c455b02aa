// Fuzzes the settings record loader: any descriptor and value must load without fault, and a record
// saved again must load back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/core/settings_record.h"
#include "support/core/numbered_texts.h"

namespace {

// Loading must never hand a text field more than it can hold.
class Buffers : public corvane::test::NumberedTexts {
public:
    void SetText(uint32_t ref, std::string_view t) override {
        if (t.size() > corvane::kSettingsTextMax) std::abort();
        NumberedTexts::SetText(ref, t);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // First byte: descriptor length; then the descriptor, then the value (cut as the file reader cuts it).
    if (size == 0) return 0;
    const size_t dlen = std::min<size_t>(data[0] % 64, size - 1);
    std::string descriptor(reinterpret_cast<const char*>(data + 1), dlen);
    std::string value(reinterpret_cast<const char*>(data + 1 + dlen), size - 1 - dlen);
    if (value.size() >= corvane::kSettingsValueBuffer) value.resize(corvane::kSettingsValueBuffer - 1);
    value = value.substr(0, value.find('\0'));

    std::vector<uint8_t> record(corvane::SettingsRecordSize(descriptor));
    // Every text field gets its own reference.
    size_t offset = 0;
    uint32_t ref = 1;
    for (char d : descriptor) {
        if (d == '0') std::memcpy(record.data() + offset, &ref, 4), ++ref;
        offset += (d == '0' || d == '4') ? 4 : (d == '1') ? 1 : (d == '2') ? 2 : 0;
    }
    Buffers texts;
    corvane::ParseSettingsRecord(descriptor, value, record.data(), texts);
    (void)corvane::ReadSettingsNumber(value);

    // Saving and loading again is stable, as long as no text holds a comma. Other characters than the
    // four digits are skipped by the writer but use up a value in the reader, so they break the symmetry.
    bool commaInText = descriptor.find_first_not_of("0124") != std::string::npos;
    for (const auto& [k, t] : texts.text) commaInText |= t.find(',') != std::string::npos;
    if (!commaInText) {
        const std::string saved = corvane::FormatSettingsRecord(descriptor, record.data(), texts);
        std::vector<uint8_t> again = record;
        Buffers texts2 = texts;
        corvane::ParseSettingsRecord(descriptor, saved, again.data(), texts2);
        if (!saved.empty() && again != record) std::abort();
        if (!saved.empty() && texts2.text != texts.text) std::abort();
    }
    return 0;
}
