#include "startup/script/ScriptClass.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace startup::script {
namespace {

struct Registry {
    std::deque<ClassInfo> classes;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
    std::vector<void (*)()> files;
    /// The class that handles of an object of the C++ type take, when it is pushed as the class.
    std::map<std::pair<std::type_index, const ClassInfo*>, const ClassInfo*> objectClasses;
    bool bound = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void EnsureBound() {
    Registry& registry = TheRegistry();
    if (registry.bound) return;
    registry.bound = true;
    for (void (*bind)() : registry.files) bind();
    for (ClassInfo& info : registry.classes) {
        if (!info.baseType) continue;
        const auto base = registry.byType.find(*info.baseType);
        if (base == registry.byType.end()) throw std::logic_error("the base of " + info.name + " is not bound");
        info.base = base->second;
    }
}

/// Upvalues: the overloads, whether `self` comes first, and the name.
int Dispatch(lua_State* L) {
    const auto& overloads = *static_cast<const std::vector<Overload>*>(lua_touserdata(L, lua_upvalueindex(1)));
    const bool isMethod = lua_toboolean(L, lua_upvalueindex(2)) != 0;
    const int count = lua_gettop(L) - (isMethod ? 1 : 0);
    for (const Overload& overload : overloads) {
        if (overload.paramCount == count) return overload.call(L);
    }
    return luaL_error(L, "%s takes no %d arguments", lua_tostring(L, lua_upvalueindex(3)), count);
}

void PushDispatch(lua_State* L, const std::string& name, const std::vector<Overload>& overloads, bool isMethod) {
    lua_pushlightuserdata(L, const_cast<std::vector<Overload>*>(&overloads));
    lua_pushboolean(L, isMethod);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushcclosure(L, &Dispatch, 3);
}

/// The field `key` of the handle's class or of a class it derives from, and the object as that class.
std::pair<const FieldAccess*, void*> FindField(lua_State* L, Handle& handle, std::string_view key) {
    for (const ClassInfo* cls = &handle.Class(); cls; cls = cls->base) {
        const auto field = cls->fields.find(key);
        if (field == cls->fields.end()) continue;
        void* object = handle.Get();
        if (!object) RaiseError(L, handle.Class().name + " is gone");
        return {&field->second, handle.Class().CastTo(object, *cls)};
    }
    return {nullptr, nullptr};
}

/// Upvalue: the class's table of methods, its bases' included.
int IndexHandle(lua_State* L) {
    Handle* handle = ToHandle(L, 1);
    if (!handle) return 0;
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
    lua_pop(L, 1);
    if (lua_type(L, 2) != LUA_TSTRING) return 0;
    const std::string_view key = lua_tostring(L, 2);
    const auto [field, object] = FindField(L, *handle, key);
    if (!field) RaiseError(L, handle->Class().name + " has no member '" + std::string(key) + "'");
    field->get(L, 1, object);
    return 1;
}

int NewIndexHandle(lua_State* L) {
    Handle* handle = ToHandle(L, 1);
    if (!handle || lua_type(L, 2) != LUA_TSTRING) return 0;
    const std::string_view key = lua_tostring(L, 2);
    const auto [field, object] = FindField(L, *handle, key);
    if (!field) RaiseError(L, handle->Class().name + " has no field '" + std::string(key) + "'");
    if (!field->set) RaiseError(L, handle->Class().name + "." + std::string(key) + " can only be read");
    field->set(L, object, 3);
    return 0;
}

int CollectHandle(lua_State* L) {
    if (Handle* handle = ToHandle(L, 1)) handle->~Handle();
    return 0;
}

int HandleText(lua_State* L) {
    Handle* handle = ToHandle(L, 1);
    if (!handle) return 0;
    const std::string text = handle->Class().name + (handle->Get() ? "" : " (gone)");
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int SameObject(lua_State* L) {
    Handle* a = ToHandle(L, 1);
    Handle* b = ToHandle(L, 2);
    lua_pushboolean(L, a && b && a->Get() && a->Get() == b->Get());
    return 1;
}

/// The table at the dotted path of the globals, made where it is missing; left on the stack.
void PushGlobalTable(lua_State* L, std::string_view path) {
    lua_pushglobaltable(L);
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string part(path.substr(0, dot));
        path = dot == path.npos ? std::string_view() : path.substr(dot + 1);
        if (lua_getfield(L, -1, part.c_str()) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            lua_setfield(L, -3, part.c_str());
        }
        lua_remove(L, -2);
    }
}

void Install(lua_State* L, const ClassInfo& cls) {
    lua_newtable(L);  // the handles' metatable
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(&cls));
    lua_rawsetp(L, -2, HandleClassKey());
    lua_pushlstring(L, cls.name.data(), cls.name.size());
    lua_setfield(L, -2, "__name");
    // The script sees the class's name in place of the metatable, so it can neither run the finaliser nor swap it.
    lua_pushlstring(L, cls.name.data(), cls.name.size());
    lua_setfield(L, -2, "__metatable");

    // A derived class's method hides a base's of the same name.
    lua_newtable(L);
    for (const ClassInfo* each = &cls; each; each = each->base) {
        for (const auto& [name, overloads] : each->methods) {
            if (lua_getfield(L, -1, name.c_str()) != LUA_TNIL) {
                lua_pop(L, 1);
                continue;
            }
            lua_pop(L, 1);
            PushDispatch(L, name, overloads, true);
            lua_setfield(L, -2, name.c_str());
        }
    }
    lua_pushcclosure(L, &IndexHandle, 1);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, &NewIndexHandle);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, &CollectHandle);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, &HandleText);
    lua_setfield(L, -2, "__tostring");
    lua_pushcfunction(L, &SameObject);
    lua_setfield(L, -2, "__eq");
    lua_rawsetp(L, LUA_REGISTRYINDEX, &cls);

    PushGlobalTable(L, cls.name);
    for (const auto& [name, overloads] : cls.statics) {
        PushDispatch(L, name, overloads, false);
        lua_setfield(L, -2, name.c_str());
    }
    lua_pop(L, 1);
}

}  // namespace

void* ClassInfo::CastTo(void* object, const ClassInfo& target) const {
    for (const ClassInfo* cls = this; cls; cls = cls->base) {
        if (cls == &target) return object;
        if (!cls->toBase || !object) return nullptr;
        object = cls->toBase(object);
    }
    return nullptr;
}

bool ClassInfo::IsA(const ClassInfo& target) const {
    for (const ClassInfo* cls = this; cls; cls = cls->base) {
        if (cls == &target) return true;
    }
    return false;
}

bool AddBindings(void (*bind)()) {
    TheRegistry().files.push_back(bind);
    return true;
}

ClassInfo& NewClass(std::string_view name, std::type_index type, Holding holding) {
    Registry& registry = TheRegistry();
    if (registry.byType.contains(type)) throw std::logic_error("the class " + std::string(name) + " is bound twice");
    ClassInfo& info = registry.classes.emplace_back(std::string(name), type, holding);
    registry.byType.emplace(type, &info);
    return info;
}

void AddPushers(std::initializer_list<std::pair<std::type_index, void (*)(lua_State*, const std::any&)>> pushers) {
    for (const auto& [type, push] : pushers) AddAnyPusher(type, push);
}

std::vector<const ClassInfo*> BoundClasses() {
    EnsureBound();
    std::vector<const ClassInfo*> classes;
    for (const ClassInfo& info : TheRegistry().classes) classes.push_back(&info);
    return classes;
}

const ClassInfo* MostDerivedClass(const ClassInfo& cls, engine::Object& object) {
    Registry& registry = TheRegistry();
    const std::type_index type = typeid(object);
    const auto known = registry.objectClasses.find({type, &cls});
    if (known != registry.objectClasses.end()) return known->second;
    // A class of its own that is not bound, such as a toolkit component's subclass, takes its nearest bound base.
    const ClassInfo* most = &cls;
    std::size_t mostDepth = 0;
    for (const ClassInfo& each : registry.classes) {
        if (!each.fromObject || !each.IsA(cls) || !each.fromObject(&object)) continue;
        std::size_t depth = 0;
        for (const ClassInfo* base = &each; base; base = base->base) ++depth;
        if (depth > mostDepth) {
            most = &each;
            mostDepth = depth;
        }
    }
    registry.objectClasses.emplace(std::pair{type, &cls}, most);
    return most;
}

const ClassInfo* FindBoundClass(std::type_index type) {
    EnsureBound();
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

void InstallBindings(lua_State* L) {
    for (const ClassInfo* cls : BoundClasses()) Install(L, *cls);
}

}  // namespace startup::script
