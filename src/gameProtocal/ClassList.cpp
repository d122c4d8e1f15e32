/*
 * Turns the class lists into a constant table at compile time, then sorts a copy at startup and
 * enters each type's code into the current type-code table in that order.
 */
#include "gameProtocal/ClassList.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "gameProtocal/AllClasses.h"
#include "sulo.CoreModule/DataCore/TypeCodeTable.h"

namespace nolt {
namespace {

struct Entry {
    std::string_view fullName;
    void (sulo::TypeCodeTable::*add)(std::int32_t code);
    std::int32_t code;
};

#define DAVO_ENTRY(Type) Entry{#Type, &sulo::TypeCodeTable::AddType<Type>, sulo::kTypeCode<Type>},
constexpr Entry kEntries[] = {DAVO_ALL_CLASSES(DAVO_ENTRY)};
#undef DAVO_ENTRY

/// By namespace, then by name without regard to case.
std::pair<std::string, std::string> SortKey(const Entry& entry) {
    std::string name(entry.fullName);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    // The name must contain "::", or substr throws. nolt::item::NET_X gives "nolt::item" and
    // "::net_x", so the types directly in nolt come before those of nolt::item.
    const std::size_t split = name.rfind("::");
    return {name.substr(0, split), name.substr(split)};
}

}  // namespace

void ClassList::OnRuntimeInitialize() {
    std::vector<Entry> entries(std::begin(kEntries), std::end(kEntries));
    std::ranges::sort(entries, {}, SortKey);
    for (const Entry& entry : entries) (sulo::TypeCodeTable::Current().*entry.add)(entry.code);
}

}  // namespace nolt
