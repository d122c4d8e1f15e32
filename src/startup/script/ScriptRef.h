#pragma once

#include <memory>

struct lua_State;

namespace startup::script {

class ScriptState;

/// A script value that client code keeps: a script instance, a class, a method or a callback. It stays valid while the
/// script's state lives and reads as empty after that, so that a callback kept by a view outliving the state does
/// nothing. Copies share the value.
class ScriptRef {
public:
    ScriptRef() = default;

    explicit operator bool() const;
    /// The same value of the same state.
    bool operator==(const ScriptRef& other) const;

    /// Pushes the value; nil when it is empty. The state must be the one that made it.
    void Push(lua_State* L) const;
    /// Takes the value at `index` of the stack; nil gives an empty reference.
    static ScriptRef At(lua_State* L, int index);

    /// The state that the value lives in, or null.
    ScriptState* State() const;

private:
    struct Slot;
    std::shared_ptr<Slot> mSlot;
};

}  // namespace startup::script
