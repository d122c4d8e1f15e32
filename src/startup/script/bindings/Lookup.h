#pragma once

#include <functional>
#include <utility>

#include "startup/script/ScriptValue.h"

namespace startup::script {

/// An object that its owner may replace or drop at any time, such as the role's model, which the entry into a game
/// server replaces, or a record of it. Its handle finds the object again on every use: the script's writes reach the
/// owner's object, and a handle kept after the owner dropped it raises "gone" where a pointer would dangle.
template <class T>
struct Lookup {
    /// Null while the owner has none.
    std::function<T*()> find;
};

template <class T>
class LookupHandle final : public Handle {
public:
    LookupHandle(const ClassInfo& cls, std::function<T*()> find) : Handle(cls), mFind(std::move(find)) {}
    void* Get() override { return mFind(); }

private:
    std::function<T*()> mFind;
};

/// Nil while there is no such object, as a null pointer would be.
template <class T>
struct ScriptValue<Lookup<T>> {
    static void Push(lua_State* L, const Lookup<T>& object) {
        if (!object.find || !object.find()) return lua_pushnil(L);
        NewHandle<LookupHandle<T>>(L, ScriptValue<T>::Class(L), object.find);
    }
};

}  // namespace startup::script
