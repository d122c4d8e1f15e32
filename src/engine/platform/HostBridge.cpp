/*
 * Carries calls from the game to its host and text messages from the host to the game. A call
 * searches a table of methods by name and argument types and runs on the caller's thread. A
 * message is queued under a mutex from whichever thread sends it, and the input phase of the next
 * frame takes the whole queue and hands each message to a root node's components.
 */
#include "engine/platform/HostBridge.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Node* FindRoot(const Scene& scene, std::string_view name) {
    for (const auto& root : scene.Roots()) {
        // A dying node is passed over, so that a living one of the same name can still be found.
        if (root->Name() == name && !root->IsAboutToBeDestroyed()) return root.get();
    }
    return nullptr;
}

/// Calls every method of that name that takes one text; false when there was none.
bool DeliverTo(const Node& node, const std::string& method, const std::string& argument) {
    const Value text(argument);
    bool isHeard = false;
    for (const auto& component : node.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!type) continue;
        for (const Method* overload : type->FindMethods(method)) {
            if (overload->parameters.size() != 1 || overload->parameters[0]->Kind() != FieldKind::Text) continue;
            // Set before the call, so a method counts as a receiver however its call turns out.
            isHeard = true;
            Log::Guard([&] { overload->Call(static_cast<Component*>(component.get()), std::span(&text, 1)); });
        }
    }
    return isHeard;
}

}  // namespace

HostValue HostObject::Call(std::string_view method, std::span<const HostValue> arguments) {
    bool isNamed = false;
    for (const Method& candidate : mMethods) {
        if (candidate.name != method) continue;
        isNamed = true;
        const auto fits = [](std::size_t parameter, const HostValue& argument) {
            // Types are compared by their place in HostValue, without conversion: a 32-bit integer
            // has index 3 and does not fit a 64-bit parameter, index 2. The number of arguments
            // must match as well.
            return parameter == argument.index();
        };
        if (!std::ranges::equal(candidate.parameters, arguments, fits)) continue;
        try {
            return candidate.invoke(arguments);
        } catch (const std::exception& error) {
            throw HostError(std::string(method) + " failed: " + error.what());
        }
    }
    throw HostError(isNamed ? "The host's method " + std::string(method) + " takes other arguments"
                            : "The host has no method " + std::string(method));
}

HostBridge::HostBridge() {
    World::Instance().On(Phase::Input).Add(Bind(this, &HostBridge::Deliver));
}

void HostBridge::SendMessage(std::string objectName, std::string method, std::string argument) {
    const std::lock_guard lock(mMutex);
    mMessages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void HostBridge::Deliver() {
    std::deque<Message> messages;
    {
        const std::lock_guard lock(mMutex);
        // The lock is released before any method runs, so a receiver may itself send a message;
        // that one waits for the next delivery.
        messages.swap(mMessages);
    }
    World& world = World::Instance();
    for (const Message& message : messages) {
        Node* node = FindRoot(world.PersistentScene(), message.objectName);
        // A persistent root of that name hides one in the current scene, even when none of its
        // methods takes the message.
        if (!node) node = FindRoot(world.CurrentScene(), message.objectName);
        if (!node || !DeliverTo(*node, message.method, message.argument)) {
            Log::Warning("The host's message {0} finds no receiver on {1}", message.method, message.objectName);
        }
    }
}

}  // namespace engine
