#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <deque>
#include <string>

namespace engine {
namespace {

struct Definition {
    std::string name;
    std::uint32_t rank = 0;
};

std::deque<Definition>& Definitions() {
    static std::deque<Definition> definitions{{std::string(SortingLayer::kDefaultName)}};
    return definitions;
}

}  // namespace

void SortingLayer::Define(std::initializer_list<std::string_view> names) {
    for (Definition& definition : Definitions()) definition.rank = 0;
    std::uint32_t rank = 0;
    for (const std::string_view name : names) {
        if (!Find(name)) Definitions().push_back({std::string(name)});
        Definitions()[Find(name)->mIndex].rank = ++rank;
    }
}

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    const auto found = std::ranges::find(Definitions(), name, &Definition::name);
    if (found == Definitions().end()) return std::nullopt;
    return SortingLayer(found - Definitions().begin());
}

std::string_view SortingLayer::Name() const {
    return Definitions()[mIndex].name;
}

std::uint32_t SortingLayer::Rank() const {
    return Definitions()[mIndex].rank;
}

}  // namespace engine
