#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sulo {

/// Blanks out blocked words. It compares UTF-16 units exactly, from the left, and the shortest word wins.
class WordFilter {
public:
    /// Blocks "<size=", with which a player could fill other players' screens.
    WordFilter();

    void AddWord(std::string_view word);

    /// The length of the blocked word that starts at `pos`, or 0.
    std::size_t TestHit(std::u16string_view content, std::size_t pos) const;
    /// The text's units, ready for a message, with every unit of a blocked word replaced.
    std::vector<char16_t> FilterToUnicode(std::string_view content, char16_t replaceChar) const;

    /// The tree, for diagnostics.
    std::string ToString() const;

private:
    struct TreeItem {
        /// Indices into mItems.
        std::map<char16_t, std::size_t> childs;
        bool isEnd = false;
    };

    std::string ToFormatString(const TreeItem& item, const std::string& indent) const;

    /// The first stands for the empty text.
    std::vector<TreeItem> mItems;
};

}  // namespace sulo
