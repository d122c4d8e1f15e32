#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sulo.CoreModule/Bytes.h"

/// Small general helpers. Those for addresses are in Network/AddressUtils.h.
namespace sulo::Utils {

/// 32 lower-case hexadecimal digits.
std::string CalculateMD5(ByteView data);
std::string CalculateMD5(std::string_view text);
/// Of what is left in the stream.
std::string CalculateMD5(std::istream& stream);
std::string ToHexString(ByteView data);

/// Joins with a slash, even when the name starts with one. Raises an Error when either part is empty.
std::filesystem::path CombinePath(const std::filesystem::path& fileDir, const std::filesystem::path& fileName);
/// The folder that the program lies in.
const std::filesystem::path& CurrentDirectory();
/// A relative path counts from CurrentDirectory.
std::filesystem::path GetAbsolutePath(const std::filesystem::path& filePath);

/// One frame a line, as addr2line takes them.
std::string GetCurrentStackTrace();

std::uint32_t HashString(std::string_view str);
/// Of the text before the first dot.
std::uint32_t HashFileNameWithoutExtension(std::string_view relativeFilePath);

/// Appends to `toList`.
template <class Map>
std::vector<typename Map::key_type> GetKeys(const Map& dic, std::vector<typename Map::key_type> toList = {}) {
    toList.reserve(toList.size() + dic.size());
    for (const auto& [key, value] : dic) toList.push_back(key);
    return toList;
}

/// Appends to `toList`.
template <class Map>
std::vector<typename Map::mapped_type> GetValues(const Map& dic, std::vector<typename Map::mapped_type> toList = {}) {
    toList.reserve(toList.size() + dic.size());
    for (const auto& [key, value] : dic) toList.push_back(value);
    return toList;
}

template <class T>
std::vector<T> Concat(std::vector<T> a, std::type_identity_t<std::span<const T>> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// `compareFunc(element)` is negative for the elements before the wanted one and positive for those after it.
/// Returns the index of a match, or else the complement (~) of the index at which one would be inserted.
template <class List, class Compare>
std::ptrdiff_t BinarySearch(const List& lists, Compare compareFunc) {
    std::ptrdiff_t low = 0;
    std::ptrdiff_t high = std::ssize(lists) - 1;
    while (low <= high) {
        const std::ptrdiff_t middle = low + (high - low) / 2;
        const std::int64_t order = compareFunc(lists[middle]);
        if (order == 0) return middle;
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return ~low;
}

template <class List, class Value, class Compare>
std::ptrdiff_t BinarySearch(const List& lists, const Value& value, Compare compareFunc) {
    return BinarySearch(lists, [&](const auto& element) { return compareFunc(element, value); });
}

}  // namespace sulo::Utils
