// Finding, creating and upgrading the settings file at start-up.
#pragma once

#include "app/core/settings_location.h"

namespace corvane {

enum class SettingsCheck {
    Ready,  // the settings file is there and current, or knowingly left as it was
    End,    // it could not be created: the program ends
};

// Makes sure the settings file exists and is current: writes the defaults (and shows the Path Options
// dialog) when there is none, replaces a file too old to upgrade, upgrades older ones, and leaves
// current and newer ones alone. Every step that changes the file keeps the old one in the backup file;
// the messages appear without an owner, before the main window exists. The settings file path must
// already name `location.settingsFile`.
SettingsCheck CheckSettingsFile(const SettingsLocation& location);

}  // namespace corvane
