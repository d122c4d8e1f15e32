#include "sulo.CoreModule/WordFilter.h"

#include <algorithm>

#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Unicode.h"

namespace sulo {

WordFilter::WordFilter() : mItems(1) {
    AddWord("<size=");
}

void WordFilter::AddWord(std::string_view word) {
    if (word.empty()) return;
    std::size_t item = 0;
    for (const char16_t unit : ToUtf16(word)) {
        item = mItems[item].childs.try_emplace(unit, mItems.size()).first->second;
        if (item == mItems.size()) mItems.emplace_back();
    }
    mItems[item].isEnd = true;
}

std::size_t WordFilter::TestHit(std::u16string_view content, std::size_t pos) const {
    const TreeItem* item = &mItems.front();
    for (std::size_t next = pos; next < content.size(); ++next) {
        const auto child = item->childs.find(content[next]);
        if (child == item->childs.end()) break;
        item = &mItems[child->second];
        if (item->isEnd) return next + 1 - pos;
    }
    return 0;
}

std::vector<char16_t> WordFilter::FilterToUnicode(std::string_view content, char16_t replaceChar) const {
    const std::u16string units = ToUtf16(content);
    std::vector<char16_t> filtered(units.begin(), units.end());
    for (std::size_t pos = 0; pos < units.size();) {
        const std::size_t length = TestHit(units, pos);
        std::fill_n(&filtered[pos], length, replaceChar);
        pos += std::max<std::size_t>(length, 1);
    }
    return filtered;
}

std::string WordFilter::ToString() const {
    std::string text;
    for (const auto& [unit, root] : mItems.front().childs) {
        AppendFormat(text, "{0}={1}\n", ToUtf8({&unit, 1}), ToFormatString(mItems[root], "\t"));
    }
    return text;
}

std::string WordFilter::ToFormatString(const TreeItem& item, const std::string& indent) const {
    std::string text = Format("{0}isEnd = {1}\n", indent, item.isEnd);
    for (const auto& [unit, child] : item.childs) {
        AppendFormat(text, "{0}{1}= {{\n{2}\n{0}}}\n", indent, ToUtf8({&unit, 1}),
                     ToFormatString(mItems[child], indent + '\t'));
    }
    return text;
}

}  // namespace sulo
