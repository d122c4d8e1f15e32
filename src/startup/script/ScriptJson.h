#pragma once

struct lua_State;

namespace startup::script {

/// The script's `Json` table: `Json.Encode(value)` gives the JSON text of a value made of tables, texts, numbers and
/// bools, and `Json.Decode(text)` the value back. A table whose keys are 1 to n is an array, any other an object (an
/// empty one is "{}"); JSON null becomes nil. A value that has no JSON form (a function, a handle, a loop of
/// tables, NaN) and a text that is no JSON raise a script error.
struct ScriptJson {
    static constexpr int kMaxDepth = 100;

    /// The global `Json`.
    static void Install(lua_State* L);
};

}  // namespace startup::script
