/*
 * Keeps a Lua value alive through an entry in the registry, shared by all copies of a reference
 * and released with the last of them. Whether the state still exists is asked through a weak
 * pointer before its raw pointer is used.
 */
#include "startup/script/ScriptRef.h"

#include <lua.hpp>

#include "startup/script/ScriptState.h"

namespace startup::script {

/// One registry entry. It lets go of its value only while the state lives; after that there is nothing to let go of.
struct ScriptRef::Slot {
    Slot(ScriptState& state, int ref) : state(&state), life(state.mLife), ref(ref) {}
    ~Slot() {
        if (!life.expired()) luaL_unref(state->L(), LUA_REGISTRYINDEX, ref);
    }
    // A copied slot would release the same registry entry twice.
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    ScriptState* Live() const { return life.expired() ? nullptr : state; }

    ScriptState* state;
    std::weak_ptr<const void> life;
    int ref;
};

ScriptRef::operator bool() const {
    return State() != nullptr;
}

bool ScriptRef::operator==(const ScriptRef& other) const {
    if (mSlot == other.mSlot) return true;
    ScriptState* state = State();
    // Two empty references are equal, while an empty one never equals a live one.
    if (!state || state != other.State()) return !state && !other.State();
    lua_State* L = state->L();
    Push(L);
    other.Push(L);
    // Raw comparison, so no __eq of the script runs.
    const bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

void ScriptRef::Push(lua_State* L) const {
    ScriptState* state = State();
    if (!state || &ScriptState::Of(L) != state) {
        lua_pushnil(L);
        return;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, mSlot->ref);
}

ScriptRef ScriptRef::At(lua_State* L, int index) {
    ScriptRef value;
    if (lua_isnoneornil(L, index)) return value;
    // luaL_ref pops what it stores, so it gets a copy and the caller's stack stays as it was.
    lua_pushvalue(L, index);
    const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    value.mSlot = std::make_shared<Slot>(ScriptState::Of(L), ref);
    return value;
}

ScriptState* ScriptRef::State() const {
    return mSlot ? mSlot->Live() : nullptr;
}

}  // namespace startup::script
