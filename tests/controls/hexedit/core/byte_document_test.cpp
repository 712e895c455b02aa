// The hex document's piece table, undo history, modify flag, change marks and streamed loading.
#include "hexedit/core/byte_document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace corvane::controls {
namespace {

std::string Bytes(const ByteDocument& doc) {
    std::string out(static_cast<size_t>(doc.size()), '\0');
    doc.Read(0, reinterpret_cast<uint8_t*>(out.data()), out.size());
    return out;
}

void Load(ByteDocument& doc, const std::string& bytes) {
    doc.BeginLoad();
    size_t done = 0;
    while (done < bytes.size()) {
        auto room = doc.LoadRoom(bytes.size() - done);
        ASSERT_GT(room.length, 0u);
        std::copy(bytes.begin() + done, bytes.begin() + done + room.length, room.data);
        doc.LoadCommit(room.length);
        done += room.length;
    }
    doc.FinishLoad();
}

bool Put(ByteDocument& doc, int64_t at, int64_t remove, const std::string& bytes, bool typing = false) {
    return doc.Replace(at, remove, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), typing);
}

TEST(ByteDocument, EditsMatchAPlainStringThroughUndoAndRedo) {
    // Random edits, undos and redos against a plain string model and its own history of states.
    std::mt19937 rng(7);
    ByteDocument doc;
    std::string start(100000, '\0');
    for (auto& c : start) c = static_cast<char>(rng());
    Load(doc, start);
    std::vector<std::string> history{start};
    size_t at = 0;  // index in history of the current state
    for (int round = 0; round < 3000; ++round) {
        const int what = static_cast<int>(rng() % 10);
        if (what < 6) {
            std::string model = history[at];
            const int64_t offset = static_cast<int64_t>(rng() % (model.size() + 1));
            const int64_t remove = std::min<int64_t>(static_cast<int64_t>(rng() % 40), model.size() - offset);
            std::string bytes(rng() % 40, '\0');
            for (auto& c : bytes) c = static_cast<char>(rng());
            ASSERT_TRUE(Put(doc, offset, remove, bytes));
            model.replace(static_cast<size_t>(offset), static_cast<size_t>(remove), bytes);
            if (remove == 0 && bytes.empty()) continue;  // no step recorded
            history.resize(at + 1);
            history.push_back(model);
            ++at;
        } else if (what < 8) {
            if (doc.Undo()) --at;
        } else {
            if (doc.Redo()) ++at;
        }
        ASSERT_EQ(doc.size(), static_cast<int64_t>(history[at].size())) << "round " << round;
        if (round % 50 == 0) {
            ASSERT_EQ(Bytes(doc), history[at]) << "round " << round;
        }
    }
    EXPECT_EQ(Bytes(doc), history[at]);
    // Reads that start inside pieces and cross many of them.
    for (int i = 0; i < 200; ++i) {
        const int64_t offset = static_cast<int64_t>(rng() % history[at].size());
        std::string part(300, '\0');
        const size_t n = doc.Read(offset, reinterpret_cast<uint8_t*>(part.data()), part.size());
        part.resize(n);
        EXPECT_EQ(part, history[at].substr(static_cast<size_t>(offset), 300));
    }
}

TEST(ByteDocument, TypingJoinsOneUndoStepUntilTheCaretMoves) {
    ByteDocument doc;
    Load(doc, "abcdefgh");
    // Overwrite a high digit, then the low digit of the same byte, then the next byte.
    ASSERT_TRUE(Put(doc, 2, 1, "X", true));
    ASSERT_TRUE(Put(doc, 2, 1, "Y", true));
    ASSERT_TRUE(Put(doc, 3, 1, "Z", true));
    // Insert mode and deletes backwards join as well.
    ASSERT_TRUE(Put(doc, 4, 0, "12", true));
    ASSERT_TRUE(Put(doc, 5, 1, "", true));
    EXPECT_EQ(Bytes(doc), "abYZ1efgh");
    doc.CloseUndoGroup();
    ASSERT_TRUE(Put(doc, 0, 1, "Q", true));
    EXPECT_EQ(Bytes(doc), "QbYZ1efgh");
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(Bytes(doc), "abYZ1efgh");
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(Bytes(doc), "abcdefgh");
    EXPECT_FALSE(doc.CanUndo());
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(Bytes(doc), "abYZ1efgh");
}

TEST(ByteDocument, ModifyFlagFollowsTheSavePointThroughUndo) {
    ByteDocument doc;
    Load(doc, "0123");
    EXPECT_FALSE(doc.modified());
    Put(doc, 0, 1, "a", true);
    EXPECT_TRUE(doc.modified());
    doc.SetModified(false);  // saved
    Put(doc, 1, 1, "b", true);  // must not join the step before the save
    EXPECT_TRUE(doc.modified());
    doc.Undo();
    EXPECT_FALSE(doc.modified());
    doc.Undo();
    EXPECT_TRUE(doc.modified());
    doc.Redo();
    EXPECT_FALSE(doc.modified());
    // A new edit after undoing past the save point makes it unreachable.
    doc.Undo();
    Put(doc, 3, 1, "z");
    doc.Undo();
    EXPECT_TRUE(doc.modified());
    doc.SetModified(true);
    EXPECT_TRUE(doc.modified());
    // Emptying the history keeps the flag as it was.
    doc.EmptyUndo();
    EXPECT_TRUE(doc.modified());
    EXPECT_FALSE(doc.CanUndo());
    doc.SetModified(false);
    EXPECT_FALSE(doc.modified());
}

TEST(ByteDocument, ChangeMarksTellNewBytesAndUndoneOnes) {
    ByteDocument doc;
    Load(doc, "abcdef");
    Put(doc, 6, 0, "g");  // appended right after the loaded bytes in the store
    Put(doc, 1, 1, "B");
    uint8_t marks[7] = {9, 9, 9, 9, 9, 9, 9};
    doc.ReadMarks(0, 7, marks);
    const uint8_t want[7] = {0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(marks[i], want[i]) << i;
    doc.MarkChangesSaved();
    Put(doc, 2, 1, "C");
    doc.ReadMarks(0, 7, marks);
    EXPECT_EQ(marks[1], ByteDocument::kChangedSaved);
    EXPECT_EQ(marks[2], ByteDocument::kChanged);
    doc.Undo();
    doc.Undo();
    doc.ReadMarks(0, 7, marks);
    EXPECT_EQ(marks[1], ByteDocument::kUnchanged);  // the loaded byte is back
    doc.ResetChangeMarks();
    doc.Redo();
    doc.ReadMarks(0, 7, marks);
    EXPECT_EQ(marks[1], ByteDocument::kUnchanged) << "bytes stored before the reset count as unchanged";
}

TEST(ByteDocument, AnAbortedLoadLeavesTheDocumentAsItWas) {
    ByteDocument doc;
    Load(doc, "keep");
    Put(doc, 0, 0, "x");
    doc.BeginLoad();
    auto room = doc.LoadRoom(3);
    std::copy_n("new", room.length, room.data);
    doc.LoadCommit(room.length);
    doc.AbortLoad();
    EXPECT_EQ(Bytes(doc), "xkeep");
    EXPECT_TRUE(doc.CanUndo());

    // An insertion by stream is one undo step; aborted it leaves nothing behind.
    doc.BeginInsertStream();
    room = doc.LoadRoom(2);
    std::copy_n("zz", room.length, room.data);
    doc.LoadCommit(room.length);
    doc.AbortLoad();
    EXPECT_EQ(Bytes(doc), "xkeep");
    doc.BeginInsertStream();
    room = doc.LoadRoom(2);
    std::copy_n("12", room.length, room.data);
    doc.LoadCommit(room.length);
    doc.FinishInsertStream(1, 2);
    EXPECT_EQ(Bytes(doc), "x12ep");
    doc.Undo();
    EXPECT_EQ(Bytes(doc), "xkeep");

    Load(doc, "fresh");
    EXPECT_EQ(Bytes(doc), "fresh");
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.modified());
}

TEST(ByteDocument, BigLoadsKeepOneCopyOfTheBytes) {
    ByteDocument doc;
    doc.BeginLoad();
    const int64_t want = 24 << 20;
    while (doc.loadedSize() < want) {
        auto room = doc.LoadRoom(static_cast<size_t>(want - doc.loadedSize()));
        ASSERT_GT(room.length, 0u);
        std::fill_n(room.data, room.length, static_cast<uint8_t>(doc.loadedSize() >> 20));
        doc.LoadCommit(room.length);
    }
    doc.FinishLoad();
    EXPECT_EQ(doc.size(), want);
    EXPECT_LT(doc.memoryUsed(), want + want / 10);
    EXPECT_EQ(doc.ByteAt(want - 1), 23);
    EXPECT_EQ(doc.ByteAt(5 << 20), 5);
    // Scattered edits add pieces, not copies.
    for (int i = 0; i < 1000; ++i) Put(doc, (int64_t{i} * 24007) % want, 1, "Z");
    EXPECT_LT(doc.memoryUsed(), want + want / 10);
}

TEST(ByteDocument, RefusesOffsetsPastTheEnd) {
    ByteDocument doc;
    Load(doc, "ab");
    EXPECT_FALSE(Put(doc, 3, 0, "x"));
    EXPECT_FALSE(Put(doc, -1, 0, "x"));
    EXPECT_TRUE(Put(doc, 1, 99, ""));  // the removal is cut at the end
    EXPECT_EQ(Bytes(doc), "a");
}

}  // namespace
}  // namespace corvane::controls
