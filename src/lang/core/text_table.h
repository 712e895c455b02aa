// A text block read once and indexed, so that every numbered text, menu item and dialog control is found
// without searching the whole language file again; answers exactly as FindBlockText does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TextTable {
public:
    // No language text: every lookup is empty and Block() is null.
    TextTable() = default;
    // A language text as read from its file (zero bytes and all; the text ends at the first of them).
    explicit TextTable(std::string text);

    bool Loaded() const { return loaded_; }

    // The zero-terminated block for add-ins, null when no language text is loaded.
    const char* Block() const { return loaded_ ? text_.c_str() : nullptr; }

    // The value of `key` in `section`, empty when there is none (see FindBlockText).
    std::string Find(std::string_view section, std::string_view key) const;

    // The numbered text: this table's [Internal] entry when it is not empty, else the built-in English
    // text, else empty.
    std::string GetInternalString(int number) const;

private:
    // Positions rather than views, so that a copied or moved table still points into its own text.
    struct Header {
        size_t lineBreak;  // the "\r\n" before "[name]"
        size_t nameSize;
    };
    struct Entry {
        size_t lineBreak;  // the "\r\n" before "key="
        size_t keySize;
    };
    std::string_view Content() const { return std::string_view(text_).substr(0, contentSize_); }
    std::string_view NameOf(const Header& h) const { return Content().substr(h.lineBreak + 3, h.nameSize); }
    std::string_view KeyOf(const Entry& e) const { return Content().substr(e.lineBreak + 2, e.keySize); }

    std::string text_;
    size_t contentSize_ = 0;
    bool loaded_ = false;
    std::vector<Header> headers_;       // by name; only the first header of each name
    std::vector<size_t> headerStarts_;  // every "\r\n[" in order: where sections end
    std::vector<Entry> entries_;        // by key, then by position
};

// The built-in English block as a table.
const TextTable& BuiltInTextTable();

}  // namespace corvane
