// Built-in values and repair of the editor options record.
#include "options/core/editor_options.h"

#include "app/core/default_settings.h"
#include "options/core/record_value.h"

namespace corvane {

// Reads the twenty built-in options from the default settings text and uses a fresh copy of them
// to repair a loaded record, where only elements 0, 6 and 9 are checked against a range.
EditorOptions DefaultEditorOptions() {
    EditorOptions options{};
    ParseNumberRecord(kEditorOptionsDescriptor, DefaultSettingValue("Edit", "EditOpt"), &options);
    return options;
}

void RepairEditorOptions(EditorOptions& options) {
    const EditorOptions defaults = DefaultEditorOptions();
    auto repair = [&](int element, int32_t low, int32_t high) {
        // Both bounds are allowed: a tab size of 20 stays, 21 is replaced.
        if (options.values[element] < low || options.values[element] > high)
            options.values[element] = defaults.values[element];
    };
    repair(0, kTabSizeMin, kTabSizeMax);
    repair(6, kBackupsMin, kBackupsMax);
    repair(9, kCaseNone, kCaseUpper);
}

}  // namespace corvane
