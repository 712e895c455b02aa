// Save prompt, Save Files, Save All and outside-change decisions.
#include "documents/core/save_decisions.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Tests the decisions around saving as plain functions, with no window or file involved. A prompt
// answer is first turned into a step, and that step together with the outcome of the save decides
// whether the close may go on. The outside-change check compares a stored file time with a fresh
// probe, and hands back the new time for the caller to store, which is what keeps the same change
// from being asked about twice.
TEST(SavePrompt, AnswersAndWhatTheyLetTheCloseDo) {
    struct Case { PromptAnswer answer; bool untitled; SaveStep step; SaveOutcome outcome; bool proceeds; };
    const Case cases[] = {
        {PromptAnswer::No, false, SaveStep::Nothing, SaveOutcome::Saved, true},
        {PromptAnswer::Cancel, false, SaveStep::Cancel, SaveOutcome::Saved, false},
        {PromptAnswer::Yes, false, SaveStep::Save, SaveOutcome::Saved, true},
        {PromptAnswer::Yes, false, SaveStep::Save, SaveOutcome::Failed, false},  // never close over a failed save
        {PromptAnswer::Yes, true, SaveStep::SaveAs, SaveOutcome::Saved, true},
        {PromptAnswer::Yes, true, SaveStep::SaveAs, SaveOutcome::SaveAsCancelled, false},
        {PromptAnswer::Yes, true, SaveStep::SaveAs, SaveOutcome::Failed, false},
    };
    for (const auto& c : cases) {
        // The row number is the distance of c from the start of the array, so c must stay a
        // reference; a copy would give a meaningless distance.
        const int row = static_cast<int>(&c - cases);
        const SaveStep step = StepForAnswer(c.answer, c.untitled);
        EXPECT_EQ(step, c.step) << "row " << row;
        // For No and Cancel nothing is saved, so the outcome in those rows is a filler: Cancel
        // stops the close even beside Saved.
        EXPECT_EQ(CloseMayProceed(step, c.outcome), c.proceeds) << "row " << row;
    }
    EXPECT_FALSE(NeedsSavePrompt(false));
    EXPECT_TRUE(NeedsSavePrompt(true));
}

TEST(SaveFiles, OnlyASuccessfulSaveGoesOn) {
    // A cancelled Save As stops the run just as a failed write does.
    EXPECT_TRUE(SaveFilesContinues(SaveOutcome::Saved));
    EXPECT_FALSE(SaveFilesContinues(SaveOutcome::SaveAsCancelled));
    EXPECT_FALSE(SaveFilesContinues(SaveOutcome::Failed));
    SaveAllTally tally;
    for (auto o : {SaveOutcome::Saved, SaveOutcome::SaveAsCancelled, SaveOutcome::Failed, SaveOutcome::SaveAsCancelled})
        tally.Add(o);
    // Successful saves are not counted: the four outcomes give 2 cancelled and 1 failed.
    EXPECT_EQ(tally.saveAsCancelled, 2);
    EXPECT_EQ(tally.failed, 1);
}

TEST(OutsideChange, AsksOncePerChange) {
    const FileTime t1{100, 7}, t2{200, 7}, highOnly{100, 8};
    struct Case { const char* path; FileTime stored; FileProbe probe; bool ask; };
    const Case cases[] = {
        {"C:\\a.bas", t1, {true, t1}, false},
        {"C:\\a.bas", t1, {true, t2}, true},
        {"C:\\a.bas", t1, {true, highOnly}, true},         // both halves count
        {"C:\\a.bas", t1, {false, {}}, false},             // deleted or unreadable: nothing to compare
        {"C:\\a.bas", {}, {true, t1}, true},               // created after it was opened as a new document
        {"(Untitled).bas", t1, {true, t2}, false},
        {"", t1, {true, t2}, false},
    };
    for (const auto& c : cases) {
        const int row = static_cast<int>(&c - cases);
        const OutsideChange change = CheckOutsideChange(c.path, c.stored, c.probe);
        EXPECT_EQ(change.ask, c.ask) << "row " << row;
        // Asking and storing go together; storing without asking would silently hide a change.
        EXPECT_EQ(change.storeTime, c.ask) << "row " << row;
        if (c.ask) {
            // newTime has a checked value just when the question is asked.
            EXPECT_EQ(change.newTime, c.probe.lastWrite) << "row " << row;
        }
    }
    // After storing the new time the same file is not asked about again.
    const OutsideChange first = CheckOutsideChange("C:\\a.bas", t1, {true, t2});
    EXPECT_FALSE(CheckOutsideChange("C:\\a.bas", first.newTime, {true, t2}).ask);
}

}  // namespace
}  // namespace corvane
