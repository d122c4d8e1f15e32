/*
 * Holds the process-wide table of layer names and ranks; a SortingLayer is only an index into it.
 * Entries are added at the end and not removed, so an index stays valid.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct Definition {
    std::string name;
    int rank = 0;
};

/// The loading thread finds names while the main thread defines them.
std::mutex gNamesMutex;

// A deque does not move its elements when it grows at the end, so views from Name stay good.
std::deque<Definition>& Definitions() {
    static std::deque<Definition> definitions{{"Default"}};
    return definitions;
}

}  // namespace

SortingLayer SortingLayer::Define(std::string_view name, int rank) {
    // Find locks the same non-recursive mutex, so it must finish before the lock below. An unknown
    // name gets the index one past the end.
    const SortingLayer layer = Find(name).value_or(SortingLayer(Definitions().size()));
    const std::lock_guard lock(gNamesMutex);
    if (layer.mIndex == Definitions().size()) Definitions().push_back({std::string(name)});
    Definitions()[layer.mIndex].rank = rank;
    return layer;
}

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    const std::lock_guard lock(gNamesMutex);
    const auto found = std::ranges::find(Definitions(), name, &Definition::name);
    if (found == Definitions().end()) return std::nullopt;
    return SortingLayer(found - Definitions().begin());
}

std::string_view SortingLayer::Name() const {
    return Definitions()[mIndex].name;
}

int SortingLayer::Rank() const {
    return Definitions()[mIndex].rank;
}

}  // namespace engine
