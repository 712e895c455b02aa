// Compiling and matching line patterns over the code of one line.
#include "codeedit/core/line_pattern.h"

#include <algorithm>

namespace corvane::controls {
namespace {

constexpr size_t kHeadTokens = 64;  // tokens kept for the items; the marks look no further
constexpr size_t kRing = 8;         // longest tail ("!items", "$!items") in items

// Besides A to Z this folds the bytes 0xC0 to 0xDE, which lie 32 below their lower-case forms in
// Latin-1; 0xD7 is left out because it is the multiplication sign there, not a letter.
inline unsigned char Fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

// Patterns and lines split into words the same fixed way, whatever the character table says at the
// moment: the program makes '.' a word character for a while, and that must not move block starts.
inline bool WordChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}
inline bool Letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }

// A '#' or '$' begins a word only when a letter follows directly, so "#macro" is one word while
// "#1" splits into the mark '#' and the word "1". The caller must pass an index inside the text.
inline bool WordStartsAt(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (WordChar(c)) return true;
    return (c == '#' || c == '$') && i + 1 < s.size() && Letter(static_cast<unsigned char>(s[i + 1]));
}

inline size_t WordEnd(std::string_view s, size_t i) {
    ++i;  // the first character is a word character or the '#'/'$' prefix
    while (i < s.size() && WordChar(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

inline bool Blank(unsigned char c) { return c <= ' '; }

using Token = LineCode::Token;
using TokKind = LineCode::Kind;

// The code tokens of a line, in order; comments and blanks are dropped. Neighbouring code lexemes are
// joined before they are split into words, so "#" and "macro" form "#macro" also when '#' is not a
// word character in the table.
template <class Sink>
void CodeTokens(Lexer& lexer, std::string_view line, Sink&& sink) {
    // Contiguous code lexemes grow one region [regionStart, regionEnd), which flush cuts into
    // words and single marks. Blanks, comments, strings and the end of the line close it; equal
    // bounds mean that no region is open.
    Lexeme lx;
    size_t regionStart = 0;
    size_t regionEnd = 0;
    auto flush = [&] {
        size_t i = regionStart;
        while (i < regionEnd) {
            if (WordStartsAt(line, i)) {
                // WordEnd scans the whole line and knows nothing of lexemes, so the cap keeps a
                // word from running into a comment or string that follows the region.
                const size_t end = std::min(WordEnd(line, i), regionEnd);
                sink(Token{static_cast<int32_t>(i), static_cast<int32_t>(end - i), TokKind::Word});
                i = end;
            } else {
                sink(Token{static_cast<int32_t>(i), 1, TokKind::Punct});
                ++i;
            }
        }
        regionStart = regionEnd = 0;
    };
    while (lexer.Next(lx)) {
        const size_t start = static_cast<size_t>(lx.start);
        const size_t end = start + static_cast<size_t>(lx.length);
        switch (lx.kind) {
            case LexKind::Blank:
            case LexKind::Comment: flush(); break;
            case LexKind::String:
                flush();
                sink(Token{lx.start, lx.length, TokKind::String});
                break;
            default:
                // The second test is needed at offset 0: after a reset regionEnd is 0 and equals
                // the start of a first lexeme, yet there is no region to extend. Flushing an empty
                // region emits nothing.
                if (regionEnd != start || regionEnd == regionStart) {
                    flush();
                    regionStart = start;
                }
                regionEnd = end;
                break;
        }
    }
    // Code that reaches the end of the line has no blank or comment to close it, so its last words
    // come out here.
    flush();
}

// Only the text is folded; the prefix must be lower-cased by the caller, as text_ is. An empty
// prefix matches.
bool StartsWithFolded(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i)
        if (Fold(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(lowerPrefix[i])) return false;
    return true;
}

}  // namespace

// ---- Compiling ---------------------------------------------------------------------------------

LinePattern::LinePattern(std::string_view text) : source_(text) {
    size_t b = 0, e = text.size();
    while (b < e && Blank(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && Blank(static_cast<unsigned char>(text[e - 1]))) --e;
    // An early return leaves mode_ at None, so the pattern counts as empty and matches nothing.
    // The upper limit exists because items store offsets and lengths in 16 bits.
    if (b == e || e - b > 0xFFFF) return;
    text_.reserve(e - b);
    // Item offsets index this trimmed, folded copy and not source_. Folding once here means that
    // matching has to fold only the line.
    for (size_t i = b; i < e; ++i) text_.push_back(static_cast<char>(Fold(static_cast<unsigned char>(text[i]))));
    const std::string_view p = text_;
    const unsigned char first = static_cast<unsigned char>(p[0]);
    if (first != '%' && first != '$' && first != '#' && first != '!' && !WordStartsAt(p, 0)) {
        mode_ = Mode::Raw;
        return;
    }
    mode_ = Mode::Code;
    auto item = [](ItemKind kind, size_t offset, size_t length) {
        return Item{kind, static_cast<uint16_t>(offset), static_cast<uint16_t>(length)};
    };
    size_t i = 0;
    const size_t n = p.size();
    auto skipBlanks = [&] {
        while (i < n && Blank(static_cast<unsigned char>(p[i]))) ++i;
    };
    skipBlanks();
    // A '%' with no word right behind it is dropped and adds no option; in "% sub" the word "sub"
    // then becomes an ordinary item.
    while (i < n && p[i] == '%') {
        ++i;
        if (i < n && WordStartsAt(p, i)) {
            const size_t end = WordEnd(p, i);
            options_.push_back(item(ItemKind::Word, i, end - i));
            i = end;
        }
        skipBlanks();
    }
    auto literal = [&](std::vector<Item>& into) {
        if (WordStartsAt(p, i)) {
            const size_t end = WordEnd(p, i);
            into.push_back(item(ItemKind::Word, i, end - i));
            i = end;
        } else {
            into.push_back(item(ItemKind::Punct, i, 1));
            ++i;
        }
    };
    // Takes everything up to the end of the pattern, so the item loop stops after it and a pattern
    // has at most one tail. Inside a tail '$', '#' and '!' have no special meaning; they are
    // matched literally.
    auto readTail = [&](Tail kind) {
        tailKind_ = kind;
        while (i < n) {
            if (Blank(static_cast<unsigned char>(p[i]))) {
                ++i;
                continue;
            }
            literal(tail_);
        }
    };
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        // Tells the two uses of '#' apart. In "a#b" it follows a word character and means any
        // code, although "#b" alone would read as a word; in "end #b" the blank before it makes
        // "#b" a word.
        const bool afterWord = i > 0 && WordChar(static_cast<unsigned char>(p[i - 1]));
        if (Blank(c)) {
            ++i;
        } else if (c == '$' && i + 1 < n && p[i + 1] == '!') {
            // This test must come before the one for a plain '$', which would also accept "$!" and
            // leave the '!' to start an Absent tail.
            items_.push_back(item(ItemKind::OperandsToEnd, i, 2));
            i += 2;
            readTail(Tail::Final);
        } else if (c == '!') {
            ++i;
            readTail(Tail::Absent);
        } else if (c == '$' && !WordStartsAt(p, i)) {
            items_.push_back(item(ItemKind::Operands, i, 1));
            ++i;
        } else if (c == '#' && (afterWord || !WordStartsAt(p, i))) {
            items_.push_back(item(ItemKind::Skip, i, 1));
            ++i;
        } else {
            literal(items_);
        }
    }
    // A tail that cannot be checked, or a pattern with nothing to match at the line start, never matches.
    if (tail_.size() > kRing || items_.empty() ||
        (tailKind_ == Tail::Final && tail_.empty())) {
        // The ring holds kRing tokens, so a longer tail could not be compared. Items are empty for
        // patterns such as "%private" or "!as" alone. The mode set earlier has to be taken back,
        // since matching looks at mode_ first.
        mode_ = Mode::None;
        return;
    }
    alone_ = options_.empty() && tailKind_ == Tail::None && items_.size() == 1 && items_[0].kind == ItemKind::Word &&
             p.substr(items_[0].offset, items_[0].length) == "asm";
}

// ---- Matching ----------------------------------------------------------------------------------

void LineCode::Assign(std::string_view line, uint32_t inState, const LexRules& rules) {
    // Only a view of the line and the address of the rules are kept, so the text and the rules
    // must both stay alive and unchanged for as long as patterns are matched against this object.
    line_ = line;
    rules_ = &rules;
    tokens_.clear();
    inDepth_ = CommentDepthOf(inState);
    Lexer lexer(line, inDepth_, rules);
    CodeTokens(lexer, line, [this](const Token& t) { tokens_.push_back(t); });
    // Read after CodeTokens has run the lexer to the end of the line; before that it would not be
    // the depth the line ends with.
    outDepth_ = lexer.CommentDepth();
    opensComment_ = outDepth_ > inDepth_;
}

// The tokens a pattern looks at: the first kHeadTokens for its items, the last kRing for a "$!" tail,
// and where a "!" tail last occurred.
struct PatternMatcher {
    // Filled in one of two ways, token by token with Push or at once with Load, and then searched
    // by MatchTokens through Items. Both ways keep token i at ring[i % kRing], which the check of
    // a "$!" tail relies on.
    const LinePattern& pattern;
    std::string_view line;
    std::string_view text;  // the pattern's lower-cased text
    // Points into this object until Load redirects it to the tokens of a LineCode. A copy of a
    // streamed matcher would still point at the original's array, so matchers are passed by
    // reference.
    const Token* head = own;
    size_t headCount = 0;
    size_t count = 0;  // all code tokens of the line
    Token ring[kRing];
    // Index of the token where the last occurrence of the "!" tail begins, -1 when there is none.
    // The last one is enough: if it does not lie behind the first word, no earlier one does.
    mutable int64_t lastTail = -1;
    const std::vector<Token>* all = nullptr;  // when loaded: the "!" tail is sought only if needed
    mutable bool tailSought = true;
    Token own[kHeadTokens];
    // Patterns with several "#" and "$" try many ways to share the tokens between them ("# # # #" over
    // 64 tokens would take millions). Ordinary patterns need a few calls and no memory; past a budget,
    // the (item, token) pairs already found to fail are remembered, which bounds the work by the
    // pattern's items times the tokens squared.
    static constexpr size_t kPlainCalls = 4096;
    // Counts across all starts tried for one line and is not reset by StartOver, so the budget
    // covers the whole match.
    mutable size_t calls = 0;
    mutable std::vector<uint8_t> failed;

    PatternMatcher(const LinePattern& p, std::string_view l) : pattern(p), line(l), text(p.text_) {}

    // Forgets what failed: the answers depend on where the pattern's first word stands.
    void StartOver() const {
        if (!failed.empty()) std::fill(failed.begin(), failed.end(), uint8_t{0});
    }

    bool Equal(const Token& t, const LinePattern::Item& item) const {
        const std::string_view want = text.substr(item.offset, item.length);
        // String tokens equal neither words nor punctuation, so a quoted "then" cannot satisfy a
        // pattern word. Comparing the full length first is what makes the match whole-word: "end"
        // does not take "endif".
        if (item.kind == LinePattern::ItemKind::Punct) return t.kind == TokKind::Punct && line[t.start] == want[0];
        if (t.kind != TokKind::Word || static_cast<size_t>(t.length) != want.size()) return false;
        return StartsWithFolded(line.substr(static_cast<size_t>(t.start), want.size()), want);
    }

    bool TailAt(const Token* tokens, size_t at) const {
        for (size_t j = 0; j < pattern.tail_.size(); ++j)
            if (!Equal(tokens[at + j], pattern.tail_[j])) return false;
        return true;
    }

    // Streaming: one token after the other, keeping only what the pattern needs.
    void Push(const Token& t) {
        if (headCount < kHeadTokens) own[headCount++] = t;
        // Overwrites the token kRing places back, so the ring ends up with the last eight tokens
        // however long the line is.
        ring[count % kRing] = t;
        ++count;
        const size_t k = pattern.tail_.size();
        if (pattern.tailKind_ == LinePattern::Tail::Absent && k > 0 && count >= k) {
            bool all = true;
            for (size_t j = 0; j < k && all; ++j) all = Equal(ring[(count - k + j) % kRing], pattern.tail_[j]);
            // For "do!loop" on "Do : x : Loop" the fifth token completes the tail, and lastTail
            // becomes 5 - 1 = 4.
            if (all) lastTail = static_cast<int64_t>(count - k);
        }
    }

    // All tokens at once, from a line split before.
    void Load(const std::vector<Token>& tokens) {
        // Borrows the vector instead of copying it; it must not change or go away before matching
        // ends.
        head = tokens.data();
        count = tokens.size();
        headCount = std::min(count, kHeadTokens);
        if (pattern.tailKind_ == LinePattern::Tail::Final)
            for (size_t i = count > kRing ? count - kRing : 0; i < count; ++i) ring[i % kRing] = tokens[i];
        all = &tokens;
        tailSought = false;
    }

    void SeekTail() const {
        tailSought = true;
        const size_t k = pattern.tail_.size();
        if (pattern.tailKind_ != LinePattern::Tail::Absent || k == 0 || count < k) return;
        // Runs from the last possible position, count - k, down to 0, so the first hit is the last
        // occurrence, the same value that Push would have left.
        for (size_t at = count - k + 1; at-- > 0;)
            if (TailAt(all->data(), at)) {
                lastTail = static_cast<int64_t>(at);
                return;
            }
    }

    // What `$` may not start with: an assignment to the statement's keyword.
    bool Assignment(size_t at) const {
        if (at >= headCount) return false;
        const Token& t = head[at];
        if (t.kind != TokKind::Punct) return false;
        const char c = line[t.start];
        // "=>" is not an assignment, so a '>' as the next token clears the '='. An '=' with
        // nothing kept behind it counts as one.
        if (c == '=') return at + 1 >= headCount || line[head[at + 1].start] != '>';
        // The two marks must touch: "+=" is an assignment, "+ =" is not. "<=" and ">=" are left
        // out of the list because they compare.
        if (at + 1 < headCount && head[at + 1].kind == TokKind::Punct && head[at + 1].start == t.start + 1 &&
            line[head[at + 1].start] == '=')
            return std::string_view("+-*/\\^&").find(c) != std::string_view::npos;
        return false;
    }

    bool TailHolds(size_t firstWord) const {
        if (pattern.tailKind_ != LinePattern::Tail::Absent) return true;
        if (!tailSought) SeekTail();
        // The tail counts against the line only from the token after firstWord. With "do!loop" on
        // "Do : x : Loop", 4 < 0 + 1 is false and the line is refused.
        return lastTail < static_cast<int64_t>(firstWord) + 1;
    }

    bool Items(size_t item, size_t at, size_t firstWord) const {
        // Positions past headCount skip the table: a closing '$' may stand on token 64 of a longer
        // line and pass on 65, which with a row width of 65 would land in the next item's row.
        if (++calls <= kPlainCalls || at > headCount) return ItemsOnce(item, at, firstWord);
        const size_t width = headCount + 1;
        // The extra row is for the position after the last item. Four items over 64 tokens need 5
        // * 65 = 325 bytes.
        if (failed.empty()) failed.assign((pattern.items_.size() + 1) * width, 0);
        uint8_t& known = failed[item * width + at];
        if (known) return false;
        const bool ok = ItemsOnce(item, at, firstWord);
        // Only failures need remembering, since one success is passed straight up and ends the
        // search.
        if (!ok) known = 1;
        return ok;
    }

    // Tries to match the items from `item` on, starting at token `at`. Each case takes its own
    // tokens and hands the rest back to Items, so going back to another split is just the next
    // turn of a loop.
    bool ItemsOnce(size_t item, size_t at, size_t firstWord) const {
        const auto& items = pattern.items_;
        if (item == items.size()) {
            // Compares with the count of all code tokens, so "Asm ' note" passes with 1 token and
            // "Asm mov eax, 1" fails with 5.
            if (pattern.alone_ && count != at) return false;
            return TailHolds(firstWord);
        }
        const LinePattern::Item& it = items[item];
        switch (it.kind) {
            case LinePattern::ItemKind::Word:
            case LinePattern::ItemKind::Punct:
                return at < headCount && Equal(head[at], it) && Items(item + 1, at + 1, firstWord);
            case LinePattern::ItemKind::Operands:
                if (at >= count || Assignment(at)) return false;
                // As the last item '$' needs just one token, because the rest of the line is free.
                // Testing against count rather than headCount lets that token lie beyond the kept
                // ones.
                if (item + 1 == items.size()) return Items(item + 1, at + 1, firstWord);
                for (size_t j = at + 1; j <= headCount; ++j)
                    if (Items(item + 1, j, firstWord)) return true;
                return false;
            case LinePattern::ItemKind::Skip:
                if (item + 1 == items.size()) return Items(item + 1, at, firstWord);
                // Starts at `at` itself, so '#' may take nothing, where '$' starts one further on.
                // For "operator#(" on "Operator + (" it fails on '+' at 1 and matches '(' at 2.
                for (size_t j = at; j <= headCount; ++j)
                    if (Items(item + 1, j, firstWord)) return true;
                return false;
            case LinePattern::ItemKind::OperandsToEnd: {
                const size_t k = pattern.tail_.size();
                // Leaves room for one operand before the tail. For "if $! then", "If Then" has 2
                // tokens where 1 + 1 + 1 = 3 are needed, while "If a Then" has exactly 3.
                if (count < at + 1 + k || Assignment(at)) return false;
                for (size_t j = 0; j < k; ++j)
                    if (!Equal(ring[(count - k + j) % kRing], pattern.tail_[j])) return false;
                // No further item needs matching: the constructor reads everything behind "$!"
                // into the tail, so this is the last one.
                return true;
            }
        }
        return false;
    }

    bool IsOption(const Token& t) const {
        for (const auto& o : pattern.options_)
            if (Equal(t, o)) return true;
        return false;
    }
};

// Works on the characters of the line and not on its tokens, so marks inside comments are found
// too. Returns the offset behind the leading blanks, or -1.
int32_t LinePattern::RawPrefix(std::string_view line) const {
    size_t at = 0;
    while (at < line.size() && Blank(static_cast<unsigned char>(line[at]))) ++at;
    return StartsWithFolded(line.substr(at), text_) ? static_cast<int32_t>(at) : -1;
}

bool LinePattern::IsCommentOpener(const LexRules& rules) const {
    return rules.blockOpen.size() == text_.size() && StartsWithFolded(rules.blockOpen, text_);
}

int32_t LinePattern::MatchTokens(PatternMatcher& m) const {
    // A blank line or one with nothing but comments has no tokens and matches no Code pattern;
    // past this test head[0] exists.
    if (m.count == 0) return -1;
    size_t options = 0;
    while (options < m.headCount && m.IsOption(m.head[options])) ++options;
    // The longest run of optional words first; fewer when a pattern word is also one of them.
    for (size_t taken = options + 1; taken-- > 0;) {
        m.StartOver();
        // The offset is that of the first code token, so optional words in front belong to the
        // match.
        if (m.Items(0, taken, taken)) return m.head[0].start;
    }
    return -1;
}

int32_t LinePattern::Match(std::string_view line, uint32_t inState, const LexRules& rules) const {
    if (mode_ == Mode::None) return -1;
    if (mode_ == Mode::Raw) {
        const int32_t at = RawPrefix(line);
        if (at < 0 || !IsCommentOpener(rules)) return at;
        Lexer lexer(line, CommentDepthOf(inState), rules);
        Lexeme lx;
        // The lexemes themselves are not wanted; the loop drives the lexer to the end of the line
        // so that its depth there can be compared with the depth at the start.
        while (lexer.Next(lx)) {
        }
        return lexer.CommentDepth() > CommentDepthOf(inState) ? at : -1;
    }
    PatternMatcher m(*this, line);
    Lexer lexer(line, CommentDepthOf(inState), rules);
    CodeTokens(lexer, line, [&m](const Token& t) { m.Push(t); });
    return MatchTokens(m);
}

int32_t LinePattern::Match(const LineCode& code) const {
    // A LineCode that was never assigned has no rules and matches nothing.
    if (mode_ == Mode::None || !code.rules_) return -1;
    if (mode_ == Mode::Raw) {
        const int32_t at = RawPrefix(code.line_);
        if (at < 0 || !IsCommentOpener(*code.rules_)) return at;
        // Gives the same answer as the other overload, from the depths that Assign compared,
        // without running the lexer again.
        return code.opensComment_ ? at : -1;
    }
    PatternMatcher m(*this, code.line_);
    m.Load(code.tokens_);
    return MatchTokens(m);
}

// ---- Block rows --------------------------------------------------------------------------------

BlockRow::BlockRow(std::string_view startPattern, std::string_view endTexts, std::string_view firstMiddle,
                   std::string_view secondMiddle, uint32_t rowFlags)
    : startText(startPattern),
      endText(endTexts),
      middle1Text(firstMiddle),
      middle2Text(secondMiddle),
      flags(rowFlags),
      start(startPattern),
      middle1(firstMiddle),
      middle2(secondMiddle) {
    size_t from = 0;
    // The bound includes the size, so the piece after the last bar is read too. "end if|endif"
    // gives [0, 6) and [7, 12), then from becomes 13 and the loop ends.
    while (from <= endTexts.size()) {
        size_t bar = endTexts.find('|', from);
        if (bar == std::string_view::npos) bar = endTexts.size();
        LinePattern alternative(endTexts.substr(from, bar - from));
        // Empty pieces, as from an empty end text or a trailing bar, are dropped along with
        // patterns that cannot match, so positions in ends need not agree with the pieces of the
        // text.
        if (!alternative.Empty()) ends.push_back(std::move(alternative));
        from = bar + 1;
    }
}

int32_t BlockRow::MatchEnd(std::string_view line, uint32_t inState, const LexRules& rules) const {
    // The first alternative that matches decides the offset. Each one tried may split the line
    // again, as this goes through the overload that takes raw text.
    for (const LinePattern& end : ends) {
        const int32_t at = end.Match(line, inState, rules);
        if (at >= 0) return at;
    }
    return -1;
}

}  // namespace corvane::controls
