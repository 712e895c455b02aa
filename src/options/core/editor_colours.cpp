// Names and built-in values of the colour and keyword group records.
#include "options/core/editor_colours.h"

#include "app/core/default_settings.h"
#include "options/core/record_value.h"

namespace corvane {

std::string KeywordGroupName(int group) {
    static const char* const kNamed[] = {"Data types", "Api struct", "Api const", "Api calls",
                                         "Custom1",    "Custom2",    "Custom3"};
    if (group < 0 || group >= static_cast<int>(kKeywordGroupCount)) return {};
    // Groups 12 to 18 index the name table from zero: 14 gives kNamed[2], "Api const", while 19
    // falls through to "C19".
    if (group >= kGroupDataTypes && group <= kGroupCustom3) return kNamed[group - kGroupDataTypes];
    return "C" + std::to_string(group);
}

ColourRecord DefaultColourRecord() {
    // Zeroed first, so a value the parse leaves unwritten reads as 0.
    ColourRecord record{};
    ParseNumberRecord(kColourDescriptor, DefaultSettingValue("Win", "Colors"), &record);
    return record;
}

KeywordGroups DefaultKeywordGroups() {
    KeywordGroups groups{};
    // Both sections have a Colors key: [Win] holds the 31 colours, [Edit] these 21 group values.
    ParseNumberRecord(kKeywordGroupDescriptor, DefaultSettingValue("Edit", "Colors"), &groups);
    return groups;
}

CustomColours DefaultCustomColours() {
    CustomColours colours{};
    // The descriptor has one digit per value, so its length must change together with the array's.
    ParseNumberRecord(kCustomColoursDescriptor, DefaultSettingValue("Edit", "CustColors"), &colours);
    return colours;
}

}  // namespace corvane
