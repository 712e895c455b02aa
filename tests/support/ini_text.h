// Reads a settings file's text the way a person reads it: the raw value after "key=", quotes and all,
// with no profile cache in between.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::test {

// The value of the first line "key=..." in the section (names compare without regard to letter case),
// or nothing when the section or the key is missing.
std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key);

}  // namespace corvane::test
