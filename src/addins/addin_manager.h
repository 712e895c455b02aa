// Loading and unloading the add-in DLLs of the Addins folder.
#pragma once

namespace corvane {

// Frees every loaded add-in; called once after the message loop has ended.
void UnloadAddins();

}  // namespace corvane
