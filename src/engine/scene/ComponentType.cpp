/*
 * Registers component types and looks them up by name or by C++ type. Each ComponentType enters
 * itself in both maps when constructed, and the lookups hand out those same pointers. Questions
 * about fields, methods and kinship start at one type and go up through Base.
 */
#include "engine/scene/ComponentType.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// Built on first use, because component types are constants in separate source files, whose order
// of construction is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class Map, class Key>
const ComponentType* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

}  // namespace

ComponentType::ComponentType(std::string_view name, const std::type_info& type, const std::type_info& base,
                             std::unique_ptr<Component> (*create)(), void (*addMembers)(RecordType&))
    : mName(name), mType(type), mBase(base), mCreate(create), mMembers(addMembers) {
    // The maps keep this pointer and a view of the name, so both must outlast the entries and the
    // object must not move.
    if (!TheRegistry().byName.emplace(name, this).second) {
        throw std::logic_error("Two components are named " + std::string(name));
    }
    TheRegistry().byType.emplace(type, this);
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : TheRegistry().byName) all.push_back(type);
    return all;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    return Lookup(TheRegistry().byName, name);
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    return Lookup(TheRegistry().byType, std::type_index(type));
}

bool ComponentType::IsA(const std::type_info& type) const {
    // mBase is compared by itself, since Component is a base without a registered type.
    return type == mType || type == mBase || (Base() && Base()->IsA(type));
}

std::unique_ptr<Component> ComponentType::Create() const {
    if (!mCreate) throw std::logic_error(std::string(mName) + " cannot be made by name");
    return mCreate();
}

Component* ComponentType::FindOn(const Node& node) const {
    // The first component of this type or a derived one wins; those without a registered type are
    // skipped.
    for (const auto& component : node.Components()) {
        const ComponentType* type = Of(*component);
        if (type && type->IsA(mType)) return component.get();
    }
    return nullptr;
}

const Field* ComponentType::FindField(std::string_view name) const {
    // A derived class's field hides one of the same name in a base.
    if (const Field* field = mMembers.FindField(name)) return field;
    return Base() ? Base()->FindField(name) : nullptr;
}

std::vector<const Method*> ComponentType::FindMethods(std::string_view name) const {
    std::vector<const Method*> methods;
    for (const ComponentType* type = this; type; type = type->Base()) {
        for (const Method& method : type->mMembers.Methods()) {
            if (method.name == name) methods.push_back(&method);
        }
    }
    return methods;
}

}  // namespace engine
