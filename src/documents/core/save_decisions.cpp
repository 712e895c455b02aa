// Save prompt, Save Files, Save All and outside-change decisions.
#include "documents/core/save_decisions.h"

#include "documents/core/file_kind.h"

namespace corvane {

// Makes the decisions around saving from plain values, without touching a window or a file.
// StepForAnswer turns the prompt's answer into a step, the caller carries that step out, and
// CloseMayProceed weighs step and outcome together to let the close go on or stop it.
bool NeedsSavePrompt(bool modified) { return modified; }

SaveStep StepForAnswer(PromptAnswer answer, bool untitled) {
    switch (answer) {
        case PromptAnswer::Yes: return untitled ? SaveStep::SaveAs : SaveStep::Save;
        case PromptAnswer::No: return SaveStep::Nothing;
        case PromptAnswer::Cancel: return SaveStep::Cancel;
    }
    // Only a value outside the enum gets here; it stops the close rather than risk losing changes.
    return SaveStep::Cancel;
}

bool CloseMayProceed(SaveStep step, SaveOutcome outcome) {
    switch (step) {
        case SaveStep::Nothing: return true;
        case SaveStep::Cancel: return false;
        case SaveStep::Save:
        case SaveStep::SaveAs: return outcome == SaveOutcome::Saved;
    }
    return false;
}

bool SaveFilesContinues(SaveOutcome outcome) { return outcome == SaveOutcome::Saved; }

void SaveAllTally::Add(SaveOutcome outcome) {
    if (outcome == SaveOutcome::SaveAsCancelled) ++saveAsCancelled;
    if (outcome == SaveOutcome::Failed) ++failed;
}

OutsideChange CheckOutsideChange(std::string_view path, FileTime stored, const FileProbe& probe) {
    OutsideChange change;
    if (path.empty() || IsUntitled(path) || !probe.present) return change;
    // The test is inequality, so an older time on disk asks just as a newer one does.
    if (probe.lastWrite == stored) return change;
    change.ask = true;
    change.storeTime = true;
    change.newTime = probe.lastWrite;
    return change;
}

}  // namespace corvane
