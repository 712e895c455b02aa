// The settings file the program writes on its first run, and lookups into it for upgrading older files.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The complete text, written byte for byte when no settings file exists: CR LF line ends, no blank
// lines, keyword lists in double quotes so that their trailing blank survives the profile functions.
std::string_view DefaultSettingsText();

// The key=value lines of one section of the default text in the form WritePrivateProfileSectionA takes:
// each line ends with a zero and one more zero ends the list (the returned string holds both; pass
// data()). Comment lines are left out. The section name compares without regard to letter case, as the
// profile functions do. Empty when the text has no such section.
std::string DefaultSectionBlock(std::string_view section);

// The value GetPrivateProfileStringA reads for the key from the default text: blanks around it dropped
// and one pair of enclosing quotes removed. Names compare without regard to letter case. Empty when the
// section or key does not exist.
std::string DefaultSettingValue(std::string_view section, std::string_view key);

}  // namespace corvane
