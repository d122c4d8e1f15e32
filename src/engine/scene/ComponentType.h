#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/FieldType.h"

namespace engine {

/// A class of component, as DAVO_COMPONENT has registered it.
class ComponentType {
public:
    /// Registers it. `create` is null for a class that cannot be made without arguments.
    ComponentType(std::string_view name, const std::type_info& type, const std::type_info& base,
                  std::unique_ptr<Component> (*create)(), void (*addMembers)(RecordType&));

    /// In order of name.
    static std::vector<const ComponentType*> All();
    /// Null for a class that is not registered, as Component itself is not.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    static const ComponentType* Of(const Component& component) { return Find(typeid(component)); }

    std::string_view Name() const { return mName; }
    const std::type_info& Type() const { return mType; }
    /// Null directly below Component.
    const ComponentType* Base() const { return Find(mBase); }
    /// Whether it is that class or derives from it.
    bool IsA(const std::type_info& type) const;

    bool CanCreate() const { return mCreate != nullptr; }
    std::unique_ptr<Component> Create() const;

    /// The node's first component of this class or of one derived from it.
    Component* FindOn(const Node& node) const;

    /// What the class lists itself.
    const RecordType& Members() const { return mMembers; }
    /// These two look in the base classes too.
    const Field* FindField(std::string_view name) const;
    std::vector<const Method*> FindMethods(std::string_view name) const;

private:
    std::string_view mName;
    const std::type_info& mType;
    const std::type_info& mBase;
    std::unique_ptr<Component> (*mCreate)();
    RecordType mMembers;
};

}  // namespace engine
