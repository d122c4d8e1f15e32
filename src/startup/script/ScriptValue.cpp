#include "startup/script/ScriptValue.h"

#include <map>

#include "startup/script/ScriptClass.h"

namespace startup::script {
namespace {

char classKey;

using AnyPusher = void (*)(lua_State*, const std::any&);

std::map<std::type_index, AnyPusher>& AnyPushers() {
    static std::map<std::type_index, AnyPusher> pushers;
    return pushers;
}

std::shared_ptr<bool>& CurrentLending() {
    static std::shared_ptr<bool> current;
    return current;
}

class ObjectHandle final : public Handle {
public:
    ObjectHandle(const ClassInfo& cls, engine::Object* object) : Handle(cls), mObject(object) {}
    void* Get() override {
        engine::Object* object = mObject.Get();
        return object ? Class().fromObject(object) : nullptr;
    }

private:
    engine::Ref<engine::Object> mObject;
};

class StaticHandle final : public Handle {
public:
    StaticHandle(const ClassInfo& cls, void* object) : Handle(cls), mObject(object) {}
    void* Get() override { return mObject; }

private:
    void* mObject;
};

class LentHandle final : public Handle {
public:
    LentHandle(const ClassInfo& cls, void* object, std::shared_ptr<bool> alive)
        : Handle(cls), mObject(object), mAlive(std::move(alive)) {}
    void* Get() override { return *mAlive ? mObject : nullptr; }

private:
    void* mObject;
    std::shared_ptr<bool> mAlive;
};

template <class T>
bool PushIf(lua_State* L, const std::any& value) {
    const T* held = std::any_cast<T>(&value);
    if (held) ScriptValue<T>::Push(L, *held);
    return held != nullptr;
}

}  // namespace

const void* HandleClassKey() {
    return &classKey;
}

void SetHandleMetatable(lua_State* L, const ClassInfo& cls) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &cls) != LUA_TTABLE) {
        lua_pop(L, 1);
        RaiseError(L, "the class " + cls.name + " is not installed in this state");
    }
    lua_setmetatable(L, -2);
}

Handle* ToHandle(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return nullptr;
    const bool isHandle = lua_rawgetp(L, -1, &classKey) == LUA_TLIGHTUSERDATA;
    lua_pop(L, 2);
    return isHandle ? static_cast<Handle*>(lua_touserdata(L, index)) : nullptr;
}

void* ToObject(lua_State* L, int index, const ClassInfo& want, bool orNil) {
    if (orNil && lua_isnoneornil(L, index)) return nullptr;
    Handle* handle = ToHandle(L, index);
    if (!handle) luaL_typeerror(L, index, want.name.c_str());
    void* object = handle->Get();
    if (!object) luaL_argerror(L, index, (handle->Class().name + " is gone").c_str());
    void* cast = handle->Class().CastTo(object, want);
    if (!cast) luaL_typeerror(L, index, want.name.c_str());
    return cast;
}

void PushObject(lua_State* L, const ClassInfo& cls, void* object) {
    switch (cls.holding) {
        case Holding::Copy:
            if (!cls.pushCopy) RaiseError(L, "a " + cls.name + " cannot be copied into the script");
            cls.pushCopy(L, object);
            return;
        case Holding::Object: {
            // The handle takes the most derived class that is bound, so that the script sees the object's own members.
            engine::Object* engineObject = cls.asObject(object);
            NewHandle<ObjectHandle>(L, *MostDerivedClass(cls, *engineObject), engineObject);
            return;
        }
        case Holding::Static: NewHandle<StaticHandle>(L, cls, object); return;
        case Holding::Lent: {
            std::shared_ptr<bool> alive = LendingScope::Current();
            if (!alive) RaiseError(L, "a " + cls.name + " can reach the script only during a call");
            NewHandle<LentHandle>(L, cls, object, std::move(alive));
            return;
        }
    }
}

void* MemberHandle::Get() {
    void* owner = mOwner->Get();
    if (!owner) return nullptr;
    owner = mOwner->Class().CastTo(owner, *mOwnerAs);
    return owner ? mAddress(owner) : nullptr;
}

void PushMember(lua_State* L, int ownerIndex, const ClassInfo& cls, const ClassInfo& ownerAs,
                MemberHandle::Address address) {
    ownerIndex = lua_absindex(L, ownerIndex);
    Handle* owner = ToHandle(L, ownerIndex);
    if (!owner) RaiseError(L, "a member of " + cls.name + " needs its owner");
    NewHandle<MemberHandle>(L, cls, *owner, ownerAs, std::move(address));
    lua_pushvalue(L, ownerIndex);
    lua_setiuservalue(L, -2, 1);
}

void RaiseError(lua_State* L, const std::string& message) {
    lua_pushlstring(L, message.data(), message.size());
    lua_error(L);
    std::abort();  // lua_error does not return.
}

void AddAnyPusher(std::type_index type, AnyPusher push) {
    AnyPushers()[type] = push;
}

void PushAny(lua_State* L, const std::any& value) {
    if (!value.has_value()) return lua_pushnil(L);
    if (PushIf<bool>(L, value) || PushIf<std::int8_t>(L, value) || PushIf<std::uint8_t>(L, value) ||
        PushIf<std::int16_t>(L, value) || PushIf<std::uint16_t>(L, value) || PushIf<std::int32_t>(L, value) ||
        PushIf<std::uint32_t>(L, value) || PushIf<std::int64_t>(L, value) || PushIf<std::uint64_t>(L, value) ||
        PushIf<float>(L, value) || PushIf<double>(L, value) || PushIf<std::string>(L, value) ||
        PushIf<std::string_view>(L, value) || PushIf<const char*>(L, value) || PushIf<ScriptRef>(L, value)) {
        return;
    }
    const auto pusher = AnyPushers().find(value.type());
    if (pusher == AnyPushers().end()) {
        RaiseError(L, std::string("a value of the C++ type ") + value.type().name() + " cannot reach the script");
    }
    pusher->second(L, value);
}

std::any ToAny(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER:
            if (lua_isinteger(L, index)) return static_cast<std::int64_t>(lua_tointeger(L, index));
            return static_cast<double>(lua_tonumber(L, index));
        case LUA_TSTRING: {
            std::size_t size = 0;
            const char* text = lua_tolstring(L, index, &size);
            return std::string(text, size);
        }
        default: return ScriptRef::At(L, index);
    }
}

LendingScope::LendingScope() : mAlive(std::make_shared<bool>(true)), mOuter(CurrentLending()) {
    CurrentLending() = mAlive;
}

LendingScope::~LendingScope() {
    *mAlive = false;
    CurrentLending() = mOuter;
}

std::shared_ptr<bool> LendingScope::Current() {
    return CurrentLending();
}

}  // namespace startup::script
