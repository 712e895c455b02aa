// The effective build settings: the selected build command, module command and handling, output name,
// run parameters and delete patterns.
#pragma once

namespace corvane {

// Reads the build settings again from the settings file and the open project; runs whenever a value
// they are made from changes, such as the compiler folder.
void LoadBuildSettings();

}  // namespace corvane
