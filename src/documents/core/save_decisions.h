// The decisions around saving: the save prompt, what a failed or cancelled save means to the close that
// asked for it, the Save Files dialog, Save All, and the check for files changed by other programs.
#pragma once

#include <string_view>

#include "documents/core/edit_tab.h"

namespace corvane {

// ---- Save prompt ("Want to save changes?") --------------------------------------------------------

enum class PromptAnswer { Yes, No, Cancel };
enum class SaveStep { Nothing, Save, SaveAs, Cancel };

// The prompt is shown only for a modified document.
bool NeedsSavePrompt(bool modified);

// Yes saves (untitled documents through Save As), No leaves the file as it is, Cancel stops.
SaveStep StepForAnswer(PromptAnswer answer, bool untitled);

// How one save went.
enum class SaveOutcome { Saved, Failed, SaveAsCancelled };

// Whether the close or exit that asked may go on. A save that failed stops it as a cancel does: the
// user has been told, and closing would throw away the only copy of the changes.
bool CloseMayProceed(SaveStep step, SaveOutcome outcome);

// ---- Save Files dialog ----------------------------------------------------------------------------

// Saving the selected documents one by one: true while the dialog goes on to the next; a cancelled
// Save As or a failed save ends it with cancelled, so the enclosing close keeps every document.
bool SaveFilesContinues(SaveOutcome outcome);

// ---- Save All -------------------------------------------------------------------------------------

// Save All saves every modified document and goes on past a cancelled Save As or a failure (each
// failure has its own message); it answers the count of cancelled Save As dialogs.
struct SaveAllTally {
    int saveAsCancelled = 0;
    int failed = 0;
    void Add(SaveOutcome outcome);
};

// ---- Outside changes ------------------------------------------------------------------------------

// What the check finds on disk for a document's path.
struct FileProbe {
    bool present = false;  // the file exists and its time could be read
    FileTime lastWrite;
};

struct OutsideChange {
    bool ask = false;        // show "File changed outside editor!" / "Reopen the file?"
    bool storeTime = false;  // keep `newTime` in the EditTab, so each change is asked once
    FileTime newTime;
};

// Untitled documents have no file, and a file that is gone (deleted or renamed) or cannot be read has
// no time to compare: nothing is asked and the stored time stays, so a file that comes back changed is
// asked about. Otherwise any difference of the time asks once and the new time is stored either way.
OutsideChange CheckOutsideChange(std::string_view path, FileTime stored, const FileProbe& probe);

}  // namespace corvane
