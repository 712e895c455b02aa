// The counted tree against a plain vector, with tiny leaves and nodes so that every split, merge and
// collapse is reached by a few thousand random edits.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "codeedit/core/seq_tree.h"

namespace corvane::controls::edit {
namespace {

// Drives a SeqTree of weighted items through inserts, erases and weight updates, and checks its
// structure, order and prefix sums. SmallTraits tells the tree how to measure an item and how to
// add and subtract those measures. The random test applies each edit to the tree and then to a
// vector, so the two must stay in step before any comparison. The second test uses long runs with
// results worked out by hand.
struct Weighted {
    int value;
    int weight;
};

struct SmallTraits {
    struct Sum {
        int64_t w = 0;
        Sum& operator+=(const Sum& o) { w += o.w; return *this; }
        Sum& operator-=(const Sum& o) { w -= o.w; return *this; }
        bool operator==(const Sum& o) const { return w == o.w; }
    };
    static constexpr bool kHasSum = true;
    static constexpr int kLeafCap = 8;
    static constexpr int kFanout = 4;
    static Sum Measure(const Weighted& x) { return {x.weight}; }
};

using Tree = SeqTree<Weighted, SmallTraits>;

std::vector<Weighted> Contents(const Tree& t) {
    std::vector<Weighted> out;
    t.ForEachRun(0, t.size(), [&](const Weighted* p, int n) {
        out.insert(out.end(), p, p + n);
        return true;
    });
    return out;
}

TEST(SeqTree, FollowsAVectorThroughRandomEdits) {
    // The fixed seed repeats the same edits on each run, so a reported step can be reached again.
    std::mt19937 rng(7);
    Tree tree;
    std::vector<Weighted> model;
    int next = 0;
    for (int step = 0; step < 4000; ++step) {
        const int op = static_cast<int>(rng() % 10);
        // An empty model must take this branch: the others compute rng() % model.size(), which
        // would divide by zero.
        if (op < 5 || model.empty()) {
            // Insert a run; now and then a long one, which takes the bulk path.
            const int n = (rng() % 8 == 0) ? static_cast<int>(rng() % 60) + 1 : static_cast<int>(rng() % 3) + 1;
            const int at = static_cast<int>(rng() % (model.size() + 1));
            std::vector<Weighted> items;
            // Values are unique, so a misplaced item shows up; weights run from 0 to 2, so some
            // items add nothing to the sums.
            for (int k = 0; k < n; ++k) items.push_back({next++, static_cast<int>(rng() % 3)});
            tree.Insert(at, items.data(), n);
            model.insert(model.begin() + at, items.begin(), items.end());
        } else if (op < 8) {
            const int at = static_cast<int>(rng() % model.size());
            const int n = std::min<int>(static_cast<int>(rng() % 20) + 1, static_cast<int>(model.size()) - at);
            tree.Erase(at, n);
            model.erase(model.begin() + at, model.begin() + at + n);
        } else {
            const int at = static_cast<int>(rng() % model.size());
            const int w = static_cast<int>(rng() % 4);
            tree.Update(at, [&](Weighted& x) { x.weight = w; });
            model[at].weight = w;
        }
        ASSERT_TRUE(tree.Verify()) << "step " << step;
        ASSERT_EQ(tree.size(), static_cast<int64_t>(model.size())) << "step " << step;
        if (step % 50 == 0) {
            const auto got = Contents(tree);
            for (size_t i = 0; i < model.size(); ++i) ASSERT_EQ(got[i].value, model[i].value) << step << " @" << i;
            // Prefix sums and searches by sum agree with the model.
            int64_t sum = 0;
            for (size_t i = 0; i < model.size(); ++i) {
                ASSERT_EQ(tree.SumBefore(static_cast<int64_t>(i)).w, sum) << i;
                // Weightless items can't be found by sum. With weights 2, 0, 1 the sums before
                // them are 0, 2, 2, and Find(2) must give index 2, not 1.
                if (model[i].weight > 0) {
                    SmallTraits::Sum before;
                    ASSERT_EQ(tree.Find(sum, [](const SmallTraits::Sum& s) { return s.w; }, &before),
                              static_cast<int64_t>(i));
                    ASSERT_EQ(before.w, sum);
                }
                sum += model[i].weight;
            }
            // Here sum is the total weight, which lies past the last item, so the search must
            // answer size().
            ASSERT_EQ(tree.Find(sum, [](const SmallTraits::Sum& s) { return s.w; }, nullptr), tree.size());
        }
    }
    tree.Erase(0, tree.size());
    EXPECT_EQ(tree.size(), 0);
    EXPECT_TRUE(tree.Verify());
}

TEST(SeqTree, AppendsAndErasesLongRuns) {
    Tree tree;
    std::vector<Weighted> items;
    for (int k = 0; k < 1000; ++k) items.push_back({k, 1});
    tree.Append(items.data(), 1000);
    tree.Insert(500, items.data(), 1000);
    ASSERT_TRUE(tree.Verify());
    EXPECT_EQ(tree.size(), 2000);
    // The second run sits at 500 to 1499, pushing the first run's item 500 to index 1500.
    EXPECT_EQ(tree.At(500).value, 0);
    EXPECT_EQ(tree.At(1499).value, 999);
    EXPECT_EQ(tree.At(1500).value, 500);
    tree.Erase(10, 1980);
    ASSERT_TRUE(tree.Verify());
    EXPECT_EQ(tree.size(), 20);
    // Indexes 0 to 9 and 1990 to 1999 survive, so index 10 now holds the old 1990, whose value is
    // 990.
    EXPECT_EQ(tree.At(10).value, 990);
}

}  // namespace
}  // namespace corvane::controls::edit
