// Records of this area as settings value texts.
#include "options/core/record_value.h"

namespace corvane {

// Both functions walk a caller's raw record with a throwaway text holder, so text the descriptor
// names is not handed back; the record must match the descriptor's layout.
bool ParseNumberRecord(std::string_view descriptor, std::string_view value, void* record) {
    if (value.empty()) return false;
    SingleTextField texts;
    ParseSettingsRecord(descriptor, value, static_cast<uint8_t*>(record), texts);
    return true;
}

std::string FormatNumberRecord(std::string_view descriptor, const void* record) {
    SingleTextField texts;
    return FormatSettingsRecord(descriptor, static_cast<const uint8_t*>(record), texts);
}

}  // namespace corvane
