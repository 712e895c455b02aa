// The return stack ring and the invalidation of closed editors' entries.
#include "documents/core/return_stack.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Tests a ring of 32 jump positions, each entry pairing an editor with a position. Push steps the
// index forward and writes there; Return reads the entry at the index and steps back, even when
// that entry names no usable editor. Entries are not cleared by Return, so a full ring can be
// walked round again. Closing an editor or editing its text changes the stored entries in place,
// without moving the index.
TEST(ReturnStack, ReturnsJumpsNewestFirst) {
    ReturnStack stack;
    EXPECT_FALSE(stack.TopHoldsEditor()) << "all zero at start";
    stack.Push(7, 100);
    stack.Push(7, 250);
    EXPECT_TRUE(stack.TopHoldsEditor());
    auto second = stack.Return();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->position, 250);
    auto first = stack.Return();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->position, 100);
    EXPECT_FALSE(stack.Return()) << "an unused entry names no editor";
    EXPECT_EQ(stack.TopIndex(), 31) << "the index steps back from 0 to 31";
}

TEST(ReturnStack, WrapsAfterThirtyTwoPushesOverwritingTheOldest) {
    ReturnStack stack;
    for (int k = 1; k <= 33; ++k) stack.Push(9, k);
    // The first push lands on 1, so push 32 lands on 0 and push 33 on 1 again.
    EXPECT_EQ(stack.TopIndex(), 1);
    for (int want = 33; want >= 2; --want) {
        auto entry = stack.Return();
        ASSERT_TRUE(entry) << want;
        EXPECT_EQ(entry->position, want);
    }
    // After 32 returns the index is back at 1, where 33 still stands.
    auto wrapped = stack.Return();
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->position, 33) << "33 overwrote 1: the ring holds 32";
}

TEST(ReturnStack, ClosedEditorsEntriesAreNeverReturned) {
    ReturnStack stack;
    stack.Push(5, 10);
    stack.Push(6, 20);
    stack.Push(5, 30);
    stack.ForgetEditor(5);
    EXPECT_FALSE(stack.TopHoldsEditor());
    const int top = stack.TopIndex();
    EXPECT_FALSE(stack.Return()) << "the forgotten top entry is not used";
    EXPECT_EQ(stack.TopIndex(), top - 1) << "but the stack still steps back";
    auto kept = stack.Return();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->editor, 6u);
    EXPECT_FALSE(stack.Return());
    EXPECT_EQ(stack.Entry(1).editor, ReturnStack::kForgotten);
    EXPECT_EQ(stack.Entry(1).position, -1);
}

TEST(ReturnStack, PositionsFollowEditsOfTheirOwnEditor) {
    ReturnStack stack;
    stack.Push(5, 10);
    stack.Push(5, 50);
    stack.Push(6, 50);
    stack.Push(5, 3);
    stack.MovePositions(5, 10, 4);
    // An entry exactly at the edit position moves too: 10 + 4 = 14.
    EXPECT_EQ(stack.Entry(1).position, 14);
    EXPECT_EQ(stack.Entry(2).position, 54);
    EXPECT_EQ(stack.Entry(3).position, 50) << "another editor's entry";
    EXPECT_EQ(stack.Entry(4).position, 3) << "before the edit";
    stack.MovePositions(5, 0, -100);
    // 54 - 100 would be negative, so the position stops at 0.
    EXPECT_EQ(stack.Entry(2).position, 0);
}

}  // namespace
}  // namespace corvane
