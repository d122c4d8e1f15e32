/*
 * Keeps the table of layer names, in which a layer's index is the place of its name. The table
 * only grows at its end, so an index stays good once a layer holds it.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::size_t kMostLayers = 32;

/// The loading thread finds names while the main thread defines them.
std::mutex gNamesMutex;

// A deque, since appending leaves the strings where they are: a view that Name() gave out stays
// good. The first three must keep the order of Layer's constants.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default", "TransparentFX", "UI"};
    return names;
}

}  // namespace

Layer Layer::Define(std::string_view name) {
    if (const auto known = Find(name)) return *known;
    if (Names().size() == kMostLayers) throw std::length_error("No layer is left for " + std::string(name));
    const std::lock_guard lock(gNamesMutex);
    Names().emplace_back(name);
    return Layer(Names().size() - 1);
}

std::optional<Layer> Layer::Find(std::string_view name) {
    const std::lock_guard lock(gNamesMutex);
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) return std::nullopt;
    return Layer(found - Names().begin());
}

std::string_view Layer::Name() const {
    return Names()[mIndex];
}

}  // namespace engine
