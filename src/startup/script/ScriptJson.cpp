/*
 * Carries values between Lua and JSON text, with an nlohmann document in the middle. Encoding
 * walks the Lua value recursively into such a document and prints it; decoding parses the text
 * into one and walks that recursively to build Lua tables. Both walks count their depth against
 * the same limit, which is also what ends a table that contains itself. Nothing is kept between
 * calls.
 */
#include "startup/script/ScriptJson.h"

#include <cmath>
#include <string>

#include <lua.hpp>
#include <nlohmann/json.hpp>

#include "startup/script/ScriptValue.h"

namespace startup::script {
namespace {

using nlohmann::json;

/// A sequence: keys 1 to n and nothing else, with n at least 1.
bool IsArray(lua_State* L, int table) {
    // With holes in the table, Lua may report any border as its length, so the keys are checked as
    // well. Keys are distinct, so when all lie in 1 to length and their count equals it, there is
    // no gap. For {1, nil, 3} a length of 3 meets a count of 2, and a length of 1 meets the key 3:
    // no array either way.
    const lua_Unsigned length = lua_rawlen(L, table);
    if (length == 0) return false;
    lua_Unsigned count = 0;
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        lua_pop(L, 1);
        if (!lua_isinteger(L, -1)) {
            // Leaving early, the key is still on the stack and has to go; a traversal that runs to
            // its end leaves nothing behind.
            lua_pop(L, 1);
            return false;
        }
        const lua_Integer key = lua_tointeger(L, -1);
        if (key < 1 || static_cast<lua_Unsigned>(key) > length) {
            lua_pop(L, 1);
            return false;
        }
        ++count;
    }
    return count == length;
}

json ToJson(lua_State* L, int index, int depth) {
    if (depth > ScriptJson::kMaxDepth) luaL_error(L, "Json.Encode: the value is nested too deep, or holds itself");
    // Each level keeps its key and value on the stack while it recurses, so room is asked for at
    // every level.
    luaL_checkstack(L, 3, "Json.Encode");
    // The loops below push values, after which a relative index such as -1 would mean another
    // slot.
    index = lua_absindex(L, index);
    switch (lua_type(L, index)) {
        case LUA_TNIL: return nullptr;
        case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER: {
            // Lua's two kinds of number stay apart: 3 is written as 3, and 3.0 as 3.0.
            if (lua_isinteger(L, index)) return static_cast<std::int64_t>(lua_tointeger(L, index));
            const double number = lua_tonumber(L, index);
            if (!std::isfinite(number)) luaL_error(L, "Json.Encode: %f has no JSON form", number);
            return number;
        }
        case LUA_TSTRING: {
            std::size_t size = 0;
            const char* text = lua_tolstring(L, index, &size);
            return std::string(text, size);
        }
        case LUA_TTABLE: {
            if (IsArray(L, index)) {
                json array = json::array();
                const lua_Unsigned length = lua_rawlen(L, index);
                for (lua_Unsigned i = 1; i <= length; ++i) {
                    lua_rawgeti(L, index, static_cast<lua_Integer>(i));
                    array.push_back(ToJson(L, -1, depth + 1));
                    lua_pop(L, 1);
                }
                return array;
            }
            json object = json::object();
            lua_pushnil(L);
            while (lua_next(L, index) != 0) {
                std::string key;
                // The type is tested first because lua_tostring changes a number in its stack
                // slot, and lua_next would then lose its place. An integer key such as 7 becomes
                // "7" in a separate string.
                if (lua_type(L, -2) == LUA_TSTRING) {
                    key = lua_tostring(L, -2);
                } else if (lua_isinteger(L, -2)) {
                    key = std::to_string(lua_tointeger(L, -2));
                } else {
                    luaL_error(L, "Json.Encode: a key of type %s has no JSON form", luaL_typename(L, -2));
                }
                object[key] = ToJson(L, -1, depth + 1);
                // Drops the value only; lua_next needs the key to go on.
                lua_pop(L, 1);
            }
            return object;
        }
        default: luaL_error(L, "Json.Encode: a value of type %s has no JSON form", luaL_typename(L, index));
    }
    return nullptr;
}

// Leaves exactly one value on the stack, nil included; the array and object cases count on that
// when they address their table as -2 or -3.
void PushJson(lua_State* L, const json& value, int depth) {
    if (depth > ScriptJson::kMaxDepth) luaL_error(L, "Json.Decode: the text is nested too deep");
    luaL_checkstack(L, 3, "Json.Decode");
    switch (value.type()) {
        case json::value_t::boolean: lua_pushboolean(L, value.get<bool>()); break;
        case json::value_t::number_integer: lua_pushinteger(L, value.get<std::int64_t>()); break;
        // The parser gives non-negative integers this type. Up to 9223372036854775807 they stay
        // Lua integers; 9223372036854775808 would not fit and becomes a float.
        case json::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(LUA_MAXINTEGER)) {
                lua_pushinteger(L, static_cast<lua_Integer>(number));
            } else {
                lua_pushnumber(L, static_cast<lua_Number>(number));
            }
            break;
        }
        case json::value_t::number_float: lua_pushnumber(L, value.get<double>()); break;
        case json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            lua_pushlstring(L, text.data(), text.size());
            break;
        }
        case json::value_t::array: {
            lua_createtable(L, static_cast<int>(std::min<std::size_t>(value.size(), INT32_MAX)), 0);
            lua_Integer i = 0;
            // The position advances for a null too, so later elements keep theirs: [1,null,3] sets
            // t[1] and t[3] and leaves t[2] nil. Encoded again, that table is an object with the
            // keys "1" and "3".
            for (const json& element : value) {
                PushJson(L, element, depth + 1);
                lua_rawseti(L, -2, ++i);
            }
            break;
        }
        case json::value_t::object: {
            lua_createtable(L, 0, static_cast<int>(std::min<std::size_t>(value.size(), INT32_MAX)));
            for (const auto& [key, element] : value.items()) {
                lua_pushlstring(L, key.data(), key.size());
                PushJson(L, element, depth + 1);
                // Storing nil adds no entry, so a member whose value is null is absent from the
                // table.
                lua_rawset(L, -3);
            }
            break;
        }
        default: lua_pushnil(L); break;
    }
}

int Encode(lua_State* L) {
    luaL_checkany(L, 1);
    std::string text;
    std::string failure;
    try {
        // A text that is not UTF-8 is written with U+FFFD in place of its bad bytes, rather than not at all.
        text = ToJson(L, 1, 0).dump(-1, ' ', false, json::error_handler_t::replace);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The message is carried out of the catch block as text, so the C++ exception is finished
    // before the script error starts.
    if (!failure.empty()) RaiseError(L, "Json.Encode: " + failure);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int Decode(lua_State* L) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(L, 1, &size);
    json value;
    std::string failure;
    try {
        // The whole text must be one JSON value; anything but white space after it is an error.
        value = json::parse(text, text + size);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) RaiseError(L, "Json.Decode: " + failure);
    PushJson(L, value, 0);
    return 1;
}

}  // namespace

void ScriptJson::Install(lua_State* L) {
    static constexpr luaL_Reg kFunctions[] = {{"Encode", &Encode}, {"Decode", &Decode}, {nullptr, nullptr}};
    luaL_newlib(L, kFunctions);
    lua_setglobal(L, "Json");
}

}  // namespace startup::script
