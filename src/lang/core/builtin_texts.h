// The program's default English numbered texts, kept as a text block so they are found like a language's.
#pragma once

#include <string_view>

namespace corvane {

// One section [Internal] with the 64 numbered texts. The block begins with a line break, because a header
// on the first line would not be found.
extern const std::string_view kBuiltInTexts;

// The section that holds the numbered texts, here and in every language file.
inline constexpr std::string_view kInternalSection = "Internal";

}  // namespace corvane
