// The block table rows from their settings values, and the built-in rows.
#include "options/core/shared_editor_settings.h"

#include <array>

#include "app/core/default_settings.h"
#include "app/core/settings_record.h"

namespace corvane {
namespace {

// The four texts of a row behind the references 1 to 4.
class RowTexts : public SettingsTextFields {
public:
    // Reference n lives at index n - 1. Reference 0 and those above 4 read as empty and are
    // dropped on writing, so no access leaves the array.
    std::array<std::string, 4> texts;
    std::string_view Text(uint32_t ref) const override {
        return ref >= 1 && ref <= 4 ? std::string_view(texts[ref - 1]) : std::string_view();
    }
    void SetText(uint32_t ref, std::string_view text) override {
        if (ref >= 1 && ref <= 4) texts[ref - 1] = std::string(text);
    }
};

#pragma pack(push, 1)
// The descriptor walk addresses this as raw bytes, so the fields must follow "00004" without gaps:
// four text references, then one number.
struct StoredRow {
    uint32_t start, end, middle1, middle2;
    int32_t flags;
};
#pragma pack(pop)
static_assert(sizeof(StoredRow) == 20);

}  // namespace

bool operator==(const BlockRowSetting& a, const BlockRowSetting& b) {
    return a.start == b.start && a.end == b.end && a.middle1 == b.middle1 && a.middle2 == b.middle2 &&
           a.flags == b.flags;
}

bool ParseBlockRow(std::string_view value, BlockRowSetting& row) {
    // The numbers 1 to 4 are references that RowTexts resolves, not addresses. flags starts at 0
    // and stays so when the value ends before its fifth field.
    StoredRow stored{1, 2, 3, 4, 0};
    RowTexts texts;
    ParseSettingsRecord(kBlockRowDescriptor, value, reinterpret_cast<uint8_t*>(&stored), texts);
    // row is assigned only past this test, so a failed parse leaves the caller's row as it was.
    if (texts.texts[0].empty()) return false;
    row = BlockRowSetting{texts.texts[0], texts.texts[1], texts.texts[2], texts.texts[3], stored.flags};
    return true;
}

std::vector<BlockRowSetting> DefaultBlockRows() {
    std::vector<BlockRowSetting> rows;
    for (int key = 0; key < kBlockRowKeys; ++key) {
        BlockRowSetting row;
        // A key without a row is skipped, so positions can differ from keys: with only keys 0 and
        // 2 present, key 2 becomes rows[1].
        if (ParseBlockRow(DefaultSettingValue("Block", std::to_string(key)), row)) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace corvane
