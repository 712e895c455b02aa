// What the program hands the code-edit class once for all its editors: the character classes, the
// block-comment delimiters and the rows of the block table ([Block] 0 to 39).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A character and its class in the library's table: 1 word, 2 and 7 operator, 4 line comment.
struct CharacterClass {
    char character;
    int32_t cls;
};
inline constexpr CharacterClass kSharedCharacterClasses[] = {
    {';', 2}, {'@', 2}, {'#', 1}, {'\'', 4}, {'/', 7},
};

inline constexpr char kBlockCommentOpen[] = "/'";
inline constexpr char kBlockCommentClose[] = "'/";

// One row of [Block]: start pattern, end texts ("|" between alternatives), two middle words and the
// flags, stored under "00004".
struct BlockRowSetting {
    std::string start;
    std::string end;
    std::string middle1;
    std::string middle2;
    int32_t flags = 0;
};
bool operator==(const BlockRowSetting& a, const BlockRowSetting& b);

inline constexpr int kBlockRowKeys = 40;  // keys "0" to "39"
inline constexpr char kBlockRowDescriptor[] = "00004";

// A key's value as LoadSettingsArray reads it; false when the row does not exist (no start pattern).
bool ParseBlockRow(std::string_view value, BlockRowSetting& row);

// The rows of the default settings text, in key order.
std::vector<BlockRowSetting> DefaultBlockRows();

}  // namespace corvane
