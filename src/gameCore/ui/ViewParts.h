#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "gameBase/CTools.h"

namespace game {

/// The part of a view that its template gives: the first T on or below `root`, hidden ones included, on a node of
/// that name in any letter case. A part that is set already stays.
template <class T>
void FindPart(engine::Node& root, std::string_view name, engine::Ref<T>& part) {
    namespace tools = gamebase::Util::CTools;
    if (!part) part = tools::TryGetChildComponent<T>(root, name, tools::StringComparison::OrdinalIgnoreCase, true);
}

/// The first T on or below the component's node, hidden ones included; null for a null component.
template <class T, class Component>
engine::Ref<T> PartBelow(const engine::Ref<Component>& component) {
    return component ? component->GetNode().template GetComponentInChildren<T>(engine::Hidden::Include) : nullptr;
}

}  // namespace game
