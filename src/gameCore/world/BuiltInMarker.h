#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace game {

/// A persistent instance of the built-in template of that name; null, and nothing made, when there is no such
/// template. Its hooks have run when it comes back.
engine::Node* InstantiateBuiltInMarker(std::string_view resourceName);

/// The marker component T of a new instance of the built-in template, or null. An instance without T is a fault of
/// the content: it is logged and destroyed.
template <class T>
T* MakeBuiltInMarker(std::string_view resourceName) {
    engine::Node* made = InstantiateBuiltInMarker(resourceName);
    if (!made) return nullptr;
    T* marker = made->GetComponent<T>();
    if (!marker) {
        engine::Log::Error("The built-in {0} lacks its marker", resourceName);
        made->Destroy();
    }
    return marker;
}

}  // namespace game
