// Any bytes as a language text, section and key: the indexed table must answer as the plain search does.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lang/core/text_block.h"
#include "lang/core/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Layout: section length, key length, section, key, then the block.
    if (size < 2) return 0;
    const size_t sectionSize = data[0] % 8, keySize = data[1] % 8;
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (rest.size() < sectionSize + keySize) return 0;
    const std::string_view section = rest.substr(0, sectionSize);
    const std::string_view key = rest.substr(sectionSize, keySize);
    const std::string block(rest.substr(sectionSize + keySize));

    const corvane::TextTable table(block);
    if (table.Find(section, key) != corvane::FindBlockText(block, section, key)) std::abort();
    (void)table.GetInternalString(1);
    return 0;
}
