// A sequence of plain items kept in a counted B+ tree: inserting, erasing and finding an item by its
// index or by a running sum cost time that grows with the logarithm of the length, never the length.
// The editor keeps its text bytes and its line records in two of these.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// GCC warns that a node read as an inner node may be a smaller leaf; every such read is guarded by
// the node's leaf flag.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif

namespace corvane::controls::edit {

// A measure for items that need no sum besides their count (text bytes).
struct NoSum {
    NoSum& operator+=(const NoSum&) { return *this; }
    NoSum& operator-=(const NoSum&) { return *this; }
};

// Traits: `Sum` (with += and -=), `static Sum Measure(const T&)`, `kHasSum`, `kLeafCap`, `kFanout`.
template <typename T, typename Traits>
class SeqTree {
    static_assert(std::is_trivially_copyable_v<T>, "items move with memmove");

public:
    using Sum = typename Traits::Sum;
    static constexpr int kLeafCap = Traits::kLeafCap;
    static constexpr int kFanout = Traits::kFanout;
    // Leaves filled from a long run keep an eighth free, so the first edits there do not split them.
    static constexpr int kBulkFill = kLeafCap - kLeafCap / 8;

    SeqTree() { root_ = NewLeaf(); }
    ~SeqTree() { Free(root_); }
    SeqTree(const SeqTree&) = delete;
    SeqTree& operator=(const SeqTree&) = delete;

    int64_t size() const { return size_; }
    const Sum& total() const { return total_; }

    void Clear() {
        Free(root_);
        root_ = NewLeaf();
        size_ = 0;
        total_ = Sum{};
    }

    void Insert(int64_t at, const T* items, int64_t n) {
        if (n <= 0) return;
        at = std::clamp<int64_t>(at, 0, size_);
        Loc loc = Locate(at);
        Leaf* leaf = loc.leaf;
        const int off = loc.off;
        if (leaf->n + n <= kLeafCap) {
            std::memmove(leaf->items + off + n, leaf->items + off, (leaf->n - off) * sizeof(T));
            std::memcpy(leaf->items + off, items, static_cast<size_t>(n) * sizeof(T));
            leaf->n += static_cast<int>(n);
            AddUpward(leaf, n, Measure(items, n));
            return;
        }
        std::vector<Leaf*> touched{leaf};
        if (leaf->n + n <= 2 * kLeafCap) {
            // Split evenly, so that typing into a full leaf does not leave a trail of tiny ones.
            const int total = leaf->n + static_cast<int>(n);
            std::vector<T> all;
            all.reserve(total);
            all.insert(all.end(), leaf->items, leaf->items + off);
            all.insert(all.end(), items, items + n);
            all.insert(all.end(), leaf->items + off, leaf->items + leaf->n);
            const int half = (total + 1) / 2;
            std::memcpy(leaf->items, all.data(), half * sizeof(T));
            leaf->n = half;
            Leaf* right = NewLeaf();
            std::memcpy(right->items, all.data() + half, (total - half) * sizeof(T));
            right->n = total - half;
            LinkAfter(leaf, right);
            touched.push_back(right);
        } else {
            std::vector<T> tail(leaf->items + off, leaf->items + leaf->n);
            leaf->n = off;
            Leaf* cur = leaf;
            auto put = [&](const T* src, int64_t m) {
                while (m > 0) {
                    const int room = (cur == leaf ? kLeafCap : kBulkFill) - cur->n;
                    if (room <= 0) {
                        Leaf* next = NewLeaf();
                        LinkAfter(cur, next);
                        touched.push_back(next);
                        cur = next;
                        continue;
                    }
                    const int k = static_cast<int>(std::min<int64_t>(room, m));
                    std::memcpy(cur->items + cur->n, src, k * sizeof(T));
                    cur->n += k;
                    src += k;
                    m -= k;
                }
            };
            put(items, n);
            put(tail.data(), static_cast<int64_t>(tail.size()));
        }
        for (Leaf* t : touched) RecountUpward(t);
    }

    void Append(const T* items, int64_t n) { Insert(size_, items, n); }

    void Erase(int64_t at, int64_t n) {
        at = std::clamp<int64_t>(at, 0, size_);
        n = std::clamp<int64_t>(n, 0, size_ - at);
        while (n > 0) {
            Loc loc = Locate(at);
            Leaf* leaf = loc.leaf;
            const int off = loc.off;
            const int k = static_cast<int>(std::min<int64_t>(n, leaf->n - off));
            if (k == leaf->n && leaf != root_) {
                RemoveLeaf(leaf);
            } else {
                const Sum s = Measure(leaf->items + off, k);
                std::memmove(leaf->items + off, leaf->items + off + k, (leaf->n - off - k) * sizeof(T));
                leaf->n -= k;
                SubUpward(leaf, k, s);
                MaybeMerge(leaf);
            }
            n -= k;
        }
    }

    const T& At(int64_t i) const {
        assert(i >= 0 && i < size_);
        Loc loc = Locate(i);
        return loc.leaf->items[loc.off];
    }

    // Writes items over those from `at` on, in place; only for items whose measures are all alike
    // (text bytes), as the sums are left as they are.
    // `old`, when given, receives the items written over.
    void Overwrite(int64_t at, const T* items, int64_t n, T* old = nullptr) {
        static_assert(!Traits::kHasSum, "overwriting would leave the sums wrong");
        at = std::clamp<int64_t>(at, 0, size_);
        n = std::clamp<int64_t>(n, 0, size_ - at);
        if (n == 0) return;
        Loc loc = Locate(at);
        Leaf* leaf = loc.leaf;
        int off = loc.off;
        while (n > 0 && leaf) {
            const int k = static_cast<int>(std::min<int64_t>(n, leaf->n - off));
            if (old) {
                std::memcpy(old, leaf->items + off, k * sizeof(T));
                old += k;
            }
            std::memcpy(leaf->items + off, items, k * sizeof(T));
            items += k;
            n -= k;
            leaf = leaf->next;
            off = 0;
        }
    }

    // The last item (the sequence must not be empty): the rightmost path, with no counting.
    const T& Back() const {
        const Node* node = root_;
        while (!node->leaf) {
            const Inner* in = static_cast<const Inner*>(node);
            node = in->child[in->n - 1];
        }
        const Leaf* leaf = static_cast<const Leaf*>(node);
        return leaf->items[leaf->n - 1];
    }

    // An item and the sum of the items before it, found in one descent.
    const T& AtWithSum(int64_t i, Sum* before) const {
        assert(i >= 0 && i < size_);
        Loc loc = Locate(i);
        Sum s = loc.before;
        if constexpr (Traits::kHasSum) s += Measure(loc.leaf->items, loc.off);
        *before = s;
        return loc.leaf->items[loc.off];
    }

    // Builds a whole new sequence from items given in order (defined below).
    class Builder;

    // Changes one item in place; its measure may change.
    template <typename Fn>
    void Update(int64_t i, Fn fn) {
        assert(i >= 0 && i < size_);
        Loc loc = Locate(i);
        T& item = loc.leaf->items[loc.off];
        if constexpr (Traits::kHasSum) {
            const Sum before = Traits::Measure(item);
            fn(item);
            const Sum after = Traits::Measure(item);
            for (Node* node = loc.leaf; node->parent; node = node->parent) {
                Inner* p = node->parent;
                const int idx = IndexOf(p, node);
                p->sum[idx] -= before;
                p->sum[idx] += after;
            }
            total_ -= before;
            total_ += after;
        } else {
            fn(item);
        }
    }

    // The sum of the items before index i (i may be the size).
    Sum SumBefore(int64_t i) const {
        i = std::clamp<int64_t>(i, 0, size_);
        Loc loc = Locate(i);
        Sum s = loc.before;
        if constexpr (Traits::kHasSum) s += Measure(loc.leaf->items, loc.off);
        return s;
    }

    // The index of the item within which the running value of `key` reaches `value`, that is the first
    // item whose sum up to and including it exceeds `value`; the size when none does. `*before`
    // receives the sum of the items in front of the answer.
    template <typename Key>
    int64_t Find(int64_t value, Key key, Sum* before, const T** item = nullptr) const {
        const Node* node = root_;
        int64_t idx = 0;
        Sum acc{};
        while (!node->leaf) {
            const Inner* in = static_cast<const Inner*>(node);
            int c = 0;
            for (; c < in->n - 1; ++c) {
                const int64_t w = key(in->sum[c]);
                if (value < w) break;
                value -= w;
                acc += in->sum[c];
                idx += in->cnt[c];
            }
            node = in->child[c];
        }
        const Leaf* leaf = static_cast<const Leaf*>(node);
        for (int k = 0; k < leaf->n; ++k) {
            const Sum m = Traits::Measure(leaf->items[k]);
            const int64_t w = key(m);
            if (value < w) {
                if (before) *before = acc;
                if (item) *item = &leaf->items[k];
                return idx + k;
            }
            value -= w;
            acc += m;
        }
        if (before) *before = acc;
        return idx + leaf->n;
    }

    // Calls fn(const T* items, int count) for the stored runs of [from, from + n) in order, until it
    // answers false.
    template <typename Fn>
    void ForEachRun(int64_t from, int64_t n, Fn fn) const {
        from = std::clamp<int64_t>(from, 0, size_);
        n = std::clamp<int64_t>(n, 0, size_ - from);
        if (n == 0) return;
        Loc loc = Locate(from);
        const Leaf* leaf = loc.leaf;
        int off = loc.off;
        while (n > 0 && leaf) {
            const int k = static_cast<int>(std::min<int64_t>(n, leaf->n - off));
            if (k > 0 && !fn(leaf->items + off, k)) return;
            n -= k;
            leaf = leaf->next;
            off = 0;
        }
    }

    // Checks the counts and sums of every node against its children; for tests.
    bool Verify() const {
        int64_t count = 0;
        Sum sum{};
        if (!VerifyNode(root_, nullptr, &count, &sum)) return false;
        return count == size_;
    }

private:
    struct Inner;
    struct Node {
        Inner* parent = nullptr;
        int n = 0;
        bool leaf = false;
    };
    struct Leaf : Node {
        Leaf* prev = nullptr;
        Leaf* next = nullptr;
        T items[kLeafCap];
    };
    struct Inner : Node {
        Node* child[kFanout];
        int64_t cnt[kFanout];
        Sum sum[kFanout];
    };
    struct Loc {
        Leaf* leaf;
        int off;
        Sum before;
    };

    static Leaf* NewLeaf() {
        Leaf* leaf = new Leaf;
        leaf->leaf = true;
        return leaf;
    }
    static Inner* NewInner() { return new Inner; }

    static void Free(Node* node) {
        if (!node) return;
        if (node->leaf) {
            delete static_cast<Leaf*>(node);
            return;
        }
        Inner* in = static_cast<Inner*>(node);
        for (int c = 0; c < in->n; ++c) Free(in->child[c]);
        delete in;
    }

    static Sum Measure(const T* items, int64_t n) {
        Sum s{};
        if constexpr (Traits::kHasSum) {
            for (int64_t k = 0; k < n; ++k) s += Traits::Measure(items[k]);
        }
        return s;
    }

    static int IndexOf(const Inner* p, const Node* child) {
        for (int c = 0; c < p->n; ++c)
            if (p->child[c] == child) return c;
        assert(false);
        return 0;
    }

    Loc Locate(int64_t i) const {
        Node* node = root_;
        Sum before{};
        while (!node->leaf) {
            Inner* in = static_cast<Inner*>(node);
            int c = 0;
            for (; c < in->n - 1; ++c) {
                if (i < in->cnt[c]) break;
                i -= in->cnt[c];
                before += in->sum[c];
            }
            node = in->child[c];
        }
        return {static_cast<Leaf*>(node), static_cast<int>(i), before};
    }

    void AddUpward(Node* node, int64_t dc, const Sum& ds) {
        for (; node->parent; node = node->parent) {
            Inner* p = node->parent;
            const int idx = IndexOf(p, node);
            p->cnt[idx] += dc;
            p->sum[idx] += ds;
        }
        size_ += dc;
        total_ += ds;
    }

    void SubUpward(Node* node, int64_t dc, const Sum& ds) {
        for (; node->parent; node = node->parent) {
            Inner* p = node->parent;
            const int idx = IndexOf(p, node);
            p->cnt[idx] -= dc;
            p->sum[idx] -= ds;
        }
        size_ -= dc;
        total_ -= ds;
    }

    static void Totals(const Node* node, int64_t* count, Sum* sum) {
        if (node->leaf) {
            const Leaf* leaf = static_cast<const Leaf*>(node);
            *count = leaf->n;
            *sum = Measure(leaf->items, leaf->n);
            return;
        }
        const Inner* in = static_cast<const Inner*>(node);
        int64_t c = 0;
        Sum s{};
        for (int k = 0; k < in->n; ++k) {
            c += in->cnt[k];
            s += in->sum[k];
        }
        *count = c;
        *sum = s;
    }

    // Recomputes the entries on the path from a node to the root from what lies below them.
    void RecountUpward(Node* node) {
        for (; node->parent; node = node->parent) {
            Inner* p = node->parent;
            const int idx = IndexOf(p, node);
            Totals(node, &p->cnt[idx], &p->sum[idx]);
        }
        Totals(root_, &size_, &total_);
    }

    // Puts a new leaf after `prev`, in the leaf chain and in the tree; its entry is filled by a recount.
    void LinkAfter(Leaf* prev, Leaf* fresh) {
        fresh->prev = prev;
        fresh->next = prev->next;
        if (prev->next) prev->next->prev = fresh;
        prev->next = fresh;
        InsertSibling(prev, fresh);
    }

    void InsertSibling(Node* prev, Node* fresh) {
        Inner* p = prev->parent;
        if (!p) {
            Inner* root = NewInner();
            root->n = 2;
            root->child[0] = prev;
            root->child[1] = fresh;
            prev->parent = root;
            fresh->parent = root;
            Totals(prev, &root->cnt[0], &root->sum[0]);
            Totals(fresh, &root->cnt[1], &root->sum[1]);
            root_ = root;
            return;
        }
        InsertChild(p, IndexOf(p, prev) + 1, fresh);
    }

    void InsertChild(Inner* p, int pos, Node* child) {
        if (p->n < kFanout) {
            for (int k = p->n; k > pos; --k) {
                p->child[k] = p->child[k - 1];
                p->cnt[k] = p->cnt[k - 1];
                p->sum[k] = p->sum[k - 1];
            }
            p->child[pos] = child;
            Totals(child, &p->cnt[pos], &p->sum[pos]);
            child->parent = p;
            ++p->n;
            return;
        }
        // Full: the upper half moves to a new node that follows this one.
        Inner* q = NewInner();
        const int half = kFanout / 2;
        for (int k = half; k < kFanout; ++k) {
            q->child[k - half] = p->child[k];
            q->cnt[k - half] = p->cnt[k];
            q->sum[k - half] = p->sum[k];
            p->child[k]->parent = q;
        }
        q->n = kFanout - half;
        p->n = half;
        if (pos <= half)
            InsertChild(p, pos, child);
        else
            InsertChild(q, pos - half, child);
        if (p->parent) {
            Inner* gp = p->parent;
            const int idx = IndexOf(gp, p);
            Totals(p, &gp->cnt[idx], &gp->sum[idx]);
        }
        InsertSibling(p, q);
    }

    void RemoveLeaf(Leaf* leaf) {
        if (leaf->prev) leaf->prev->next = leaf->next;
        if (leaf->next) leaf->next->prev = leaf->prev;
        Node* node = leaf;
        while (node != root_) {
            Inner* p = node->parent;
            const int idx = IndexOf(p, node);
            const int64_t c = p->cnt[idx];
            const Sum s = p->sum[idx];
            for (int k = idx; k < p->n - 1; ++k) {
                p->child[k] = p->child[k + 1];
                p->cnt[k] = p->cnt[k + 1];
                p->sum[k] = p->sum[k + 1];
            }
            --p->n;
            if (node->leaf)
                delete static_cast<Leaf*>(node);
            else
                delete static_cast<Inner*>(node);
            SubUpward(p, c, s);
            if (p->n > 0) break;
            node = p;  // an emptied inner node goes too
        }
        if (!root_->leaf && root_->n == 0) {
            delete static_cast<Inner*>(root_);
            root_ = NewLeaf();
            size_ = 0;
            total_ = Sum{};
        }
        while (!root_->leaf && root_->n == 1) {
            Inner* old = static_cast<Inner*>(root_);
            root_ = old->child[0];
            root_->parent = nullptr;
            delete old;
        }
    }

    // Joins a leaf that has become small with a neighbour under the same parent, so that erasing
    // leaves no crowd of nearly empty leaves behind.
    void MaybeMerge(Leaf* leaf) {
        if (leaf->n >= kLeafCap / 4 || !leaf->parent) return;
        Inner* p = leaf->parent;
        const int idx = IndexOf(p, leaf);
        Leaf* into = nullptr;
        Leaf* from = nullptr;
        if (idx > 0) {
            into = static_cast<Leaf*>(p->child[idx - 1]);
            from = leaf;
        } else if (idx + 1 < p->n) {
            into = leaf;
            from = static_cast<Leaf*>(p->child[idx + 1]);
        }
        if (!into || into->n + from->n > kLeafCap) return;
        const int k = from->n;
        const Sum s = Measure(from->items, k);
        std::memcpy(into->items + into->n, from->items, k * sizeof(T));
        into->n += k;
        AddUpward(into, k, s);
        SubUpward(from, k, s);
        from->n = 0;
        RemoveLeaf(from);
    }

    bool VerifyNode(const Node* node, const Inner* parent, int64_t* count, Sum* sum) const {
        if (node->parent != parent) return false;
        if (node->leaf) {
            Totals(node, count, sum);
            return true;
        }
        const Inner* in = static_cast<const Inner*>(node);
        if (in->n == 0) return false;
        int64_t c = 0;
        Sum s{};
        for (int k = 0; k < in->n; ++k) {
            int64_t cc = 0;
            Sum cs{};
            if (!VerifyNode(in->child[k], in, &cc, &cs)) return false;
            if (cc != in->cnt[k]) return false;
            if constexpr (Traits::kHasSum) {
                if (!(cs == in->sum[k])) return false;
            }
            c += cc;
            s += cs;
        }
        *count = c;
        *sum = s;
        return true;
    }

    Node* root_ = nullptr;
    int64_t size_ = 0;
    Sum total_{};

public:
    // Builds a whole new sequence from items given in order: leaves are filled one after the other
    // and the inner levels made once at the end, so loading costs no more than copying.
    class Builder {
    public:
        explicit Builder(SeqTree& tree) : tree_(tree) {
            tree_.Clear();
            leaves_.push_back(static_cast<Leaf*>(tree_.root_));
        }
        void Push(const T& item) {
            Leaf* leaf = leaves_.back();
            if (leaf->n == kBulkFill) leaf = NextLeaf();
            leaf->items[leaf->n++] = item;
        }
        void Append(const T* items, int64_t n) {
            while (n > 0) {
                Leaf* leaf = leaves_.back();
                if (leaf->n == kBulkFill) leaf = NextLeaf();
                const int k = static_cast<int>(std::min<int64_t>(kBulkFill - leaf->n, n));
                std::memcpy(leaf->items + leaf->n, items, k * sizeof(T));
                leaf->n += k;
                items += k;
                n -= k;
            }
        }
        void Finish() {
            if (leaves_.size() > 1 && leaves_.back()->n == 0) {
                Leaf* empty = leaves_.back();
                leaves_.pop_back();
                leaves_.back()->next = nullptr;
                delete empty;
            }
            std::vector<Node*> level(leaves_.begin(), leaves_.end());
            while (level.size() > 1) {
                std::vector<Node*> up;
                up.reserve(level.size() / kFanout + 1);
                for (size_t i = 0; i < level.size(); i += kFanout) {
                    Inner* in = NewInner();
                    in->n = static_cast<int>(std::min<size_t>(kFanout, level.size() - i));
                    for (int k = 0; k < in->n; ++k) {
                        Node* child = level[i + static_cast<size_t>(k)];
                        in->child[k] = child;
                        child->parent = in;
                        Totals(child, &in->cnt[k], &in->sum[k]);
                    }
                    up.push_back(in);
                }
                level = std::move(up);
            }
            tree_.root_ = level.front();
            tree_.root_->parent = nullptr;
            Totals(tree_.root_, &tree_.size_, &tree_.total_);
            leaves_.clear();
        }

    private:
        Leaf* NextLeaf() {
            Leaf* fresh = NewLeaf();
            fresh->prev = leaves_.back();
            leaves_.back()->next = fresh;
            leaves_.push_back(fresh);
            return fresh;
        }
        SeqTree& tree_;
        std::vector<Leaf*> leaves_;
    };

};

}  // namespace corvane::controls::edit

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
