#include "startup/script/ScriptState.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <lua.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "gameCore/app/HotFix.h"
#include "startup/script/ScriptClass.h"
#include "startup/script/ScriptFiles.h"
#include "startup/script/ScriptJson.h"
#include "startup/script/ScriptModule.h"
#include "startup/script/ScriptValue.h"

namespace startup::script {
namespace {

using ScriptError = game::HotFix::ScriptError;
using Body = std::function<void(lua_State* L)>;

/// Instructions between two looks at the budget.
constexpr int kHookStep = 1000;

/// Whether a message starts with the place it comes from, as in "Main.lua:12: " or "[string \"x\"]:1: ".
bool HasPlace(std::string_view message) {
    std::size_t colon = 0;
    if (message.starts_with("[string \"")) {
        const std::size_t close = message.find("\"]:");
        if (close == std::string_view::npos) return false;
        colon = close + 2;
    } else {
        colon = message.find(':');
        if (colon == 0 || colon == std::string_view::npos) return false;
        if (message.substr(0, colon).find_first_of(" \t\r\n") != std::string_view::npos) return false;
    }
    std::size_t end = colon + 1;
    while (end < message.size() && message[end] >= '0' && message[end] <= '9') ++end;
    return end > colon + 1 && end < message.size() && message[end] == ':';
}

/// The message handler of every call: the error as one text that names the script's file and line. An error raised
/// by client code has no place of its own, so it gets that of the script line that called it.
int OnError(lua_State* L) {
    std::string message;
    if (lua_type(L, 1) == LUA_TSTRING) {
        message = lua_tostring(L, 1);
    } else if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
        message = lua_tostring(L, -1);
    } else {
        message = std::string("(error object is a ") + luaL_typename(L, 1) + " value)";
    }
    if (!HasPlace(message)) {
        lua_Debug ar;
        for (int level = 1; lua_getstack(L, level, &ar); ++level) {
            lua_getinfo(L, "Sl", &ar);
            if (ar.currentline > 0) {
                message = std::string(ar.short_src) + ":" + std::to_string(ar.currentline) + ": " + message;
                break;
            }
        }
    }
    luaL_traceback(L, L, message.c_str(), 1);
    return 1;
}

/// Runs the body that Run hands over, turning a C++ exception into a script error.
int RunBody(lua_State* L) {
    const Body& body = *static_cast<const Body*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    std::string failure;
    try {
        body(L);
        return 0;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    RaiseError(L, failure);
}

/// An error outside every protected call; the state ends it rather than the process.
int Panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    throw ScriptError(message ? message : "the script's interpreter failed");
}

int Print(lua_State* L) {
    std::string line;
    const int count = lua_gettop(L);
    for (int i = 1; i <= count; ++i) {
        std::size_t size = 0;
        const char* text = luaL_tolstring(L, i, &size);
        if (i > 1) line.push_back('\t');
        line.append(text, size);
        lua_pop(L, 1);
    }
    engine::Log::Info(line);
    return 0;
}

/// `load` for source text only: a compiled chunk could break the interpreter.
int LoadText(lua_State* L) {
    // The original tells an environment given as nil from none.
    const bool hasEnvironment = lua_gettop(L) >= 4;
    lua_settop(L, 4);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_pushliteral(L, "t");
    if (hasEnvironment) lua_pushvalue(L, 4);
    lua_call(L, hasEnvironment ? 4 : 3, LUA_MULTRET);
    return lua_gettop(L) - 4;
}

/// `getmetatable` for the script's own values: a handle's metatable holds the client's finaliser of the handle, which
/// a script that could call it would run twice.
int GetMetatable(lua_State* L) {
    luaL_checkany(L, 1);
    if (lua_type(L, 1) == LUA_TUSERDATA) return 0;
    lua_settop(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 1, 1);
    return 1;
}

/// `collectgarbage("count")`: the collector's other controls are the client's.
std::int64_t EngineSeconds() {
    return std::chrono::floor<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

/// os.time from the engine's clock, so that a test can set it; a date table is converted as the library does.
/// Upvalue: the library's os.time.
int EngineTime(lua_State* L) {
    if (lua_isnoneornil(L, 1)) {
        lua_pushinteger(L, EngineSeconds());
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

int EngineClock(lua_State* L) {
    lua_pushnumber(L, engine::Clock::RealTime());
    return 1;
}

/// os.date in the engine's time zone and by its clock: a local date is the UTC date of the time moved by the zone's
/// offset. Upvalue: the library's os.date.
int EngineDate(lua_State* L) {
    std::string format = luaL_optstring(L, 1, "%c");
    const std::int64_t seconds = lua_isnoneornil(L, 2) ? EngineSeconds() : luaL_checkinteger(L, 2);
    std::int64_t shown = seconds;
    if (format.starts_with('!')) {
        format.erase(0, 1);
    } else {
        const engine::Clock::DateTime when{std::chrono::seconds(seconds)};
        shown += engine::Clock::ZoneOffset(when).count();
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushstring(L, ("!" + format).c_str());
    lua_pushinteger(L, shown);
    lua_call(L, 2, 1);
    return 1;
}

int CollectGarbage(lua_State* L) {
    const char* option = luaL_optstring(L, 1, "collect");
    if (std::strcmp(option, "count") != 0) return luaL_argerror(L, 1, "only \"count\" is allowed");
    lua_pushnumber(L, static_cast<lua_Number>(lua_gc(L, LUA_GCCOUNT)) + lua_gc(L, LUA_GCCOUNTB) / 1024.0);
    return 1;
}

/// `class(fullName [, base])`: the table at that dotted path of the globals, made as needed, as a class whose
/// instances are `setmetatable({}, cls)` and whose methods and statics are found on its base too.
int DefineClass(lua_State* L) {
    std::size_t size = 0;
    const char* name = luaL_checklstring(L, 1, &size);
    const bool hasBase = !lua_isnoneornil(L, 2);
    if (hasBase) luaL_checktype(L, 2, LUA_TTABLE);
    lua_settop(L, 2);

    const std::string_view fullName(name, size);
    lua_pushglobaltable(L);
    for (std::size_t start = 0; start <= fullName.size();) {
        const std::size_t dot = std::min(fullName.find('.', start), fullName.size());
        const std::string_view part = fullName.substr(start, dot - start);
        if (part.empty()) return luaL_argerror(L, 1, "a class name is dotted names without gaps");
        lua_pushlstring(L, part.data(), part.size());
        lua_rawget(L, -2);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushlstring(L, part.data(), part.size());
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        } else if (!lua_istable(L, -1)) {
            return luaL_error(L, "class: %s is taken by a %s", std::string(fullName.substr(0, dot)).c_str(),
                              luaL_typename(L, -1));
        }
        lua_remove(L, -2);
        start = dot + 1;
    }

    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_pushvalue(L, 1);
    lua_setfield(L, -2, "__name");
    if (hasBase) {
        lua_createtable(L, 0, 1);
        lua_pushvalue(L, 2);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
    }
    return 1;
}

enum class Fit { None, AnyCount, Exactly };

/// How the function at `index` takes `count` arguments: by its own number of parameters, or as one of any number at
/// or above them. Client functions take any number.
Fit FitOf(lua_State* L, int index, int count) {
    lua_Debug ar;
    lua_pushvalue(L, index);
    lua_getinfo(L, ">u", &ar);
    if (ar.nparams == count) return Fit::Exactly;
    return ar.isvararg && count >= ar.nparams ? Fit::AnyCount : Fit::None;
}

/// The function at `index` when it takes `count` arguments; for a list of functions, the first that takes exactly
/// that many, or else the first that takes any number.
ScriptRef Matching(lua_State* L, int index, int count) {
    if (lua_isfunction(L, index)) return FitOf(L, index, count) != Fit::None ? ScriptRef::At(L, index) : ScriptRef();
    if (!lua_istable(L, index)) return {};
    ScriptRef anyCount;
    const lua_Unsigned size = lua_rawlen(L, index);
    for (lua_Unsigned i = 1; i <= size; ++i) {
        lua_rawgeti(L, index, static_cast<lua_Integer>(i));
        if (lua_isfunction(L, -1)) {
            const Fit fit = FitOf(L, -1, count);
            if (fit == Fit::Exactly) return ScriptRef::At(L, -1);
            if (fit == Fit::AnyCount && !anyCount) anyCount = ScriptRef::At(L, -1);
        }
        lua_pop(L, 1);
    }
    return anyCount;
}

void PushArguments(lua_State* L, std::span<const std::any> args) {
    luaL_checkstack(L, static_cast<int>(std::min<std::size_t>(args.size(), INT32_MAX - 8)) + 4, "too many arguments");
    for (const std::any& arg : args) PushAny(L, arg);
}

}  // namespace

ScriptState::ScriptState(std::filesystem::path fileFolder)
    : mFiles(std::make_unique<ScriptFiles>(std::move(fileFolder))) {
    mL = lua_newstate(&Allocate, &mMemory);
    if (!mL) throw std::runtime_error("the script's interpreter could not start");
    *static_cast<ScriptState**>(lua_getextraspace(mL)) = this;
    lua_atpanic(mL, &Panic);
    lua_sethook(mL, &CountInstructions, LUA_MASKCOUNT, kHookStep);
    try {
        Run([this](lua_State* L) {
            OpenLibraries(L);
            mFiles->Install(L);
            ScriptJson::Install(L);
            InstallBindings(L);
        });
    } catch (...) {
        lua_close(mL);
        throw;
    }
}

ScriptState::~ScriptState() {
    mLife.reset();
    // What the script's finalisers do at the end is bounded like any call.
    mDepth = 1;
    mInstructions = 0;
    lua_close(mL);
}

ScriptState& ScriptState::Of(lua_State* L) {
    return **static_cast<ScriptState**>(lua_getextraspace(L));
}

void* ScriptState::Allocate(void* memory, void* block, std::size_t oldSize, std::size_t newSize) {
    Memory& counts = *static_cast<Memory*>(memory);
    // Without a block the old size tells the kind of object, not a size.
    const std::size_t had = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        counts.used -= had;
        return nullptr;
    }
    if (newSize > had && newSize - had > counts.limit - counts.used) return nullptr;
    void* moved = std::realloc(block, newSize);
    if (!moved) return nullptr;
    counts.used = counts.used - had + newSize;
    return moved;
}

void ScriptState::CountInstructions(lua_State* L, lua_Debug*) {
    const ScriptState& state = Of(L);
    if (state.mDepth == 0) return;
    state.mInstructions += lua_gethookcount(L);
    if (state.mInstructions <= kInstructionLimit) return;
    // From now on every instruction fails, so that a pcall in the script cannot keep it going.
    lua_sethook(L, &CountInstructions, LUA_MASKCOUNT, 1);
    luaL_where(L, 0);
    lua_pushfstring(L, "the script ran too long (more than %I instructions)",
                    static_cast<LUAI_UACINT>(kInstructionLimit));
    lua_concat(L, 2);
    lua_error(L);
}

void ScriptState::OpenLibraries(lua_State* L) {
    static constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, &luaopen_base},       {LUA_COLIBNAME, &luaopen_coroutine},
                                              {LUA_TABLIBNAME, &luaopen_table}, {LUA_STRLIBNAME, &luaopen_string},
                                              {LUA_MATHLIBNAME, &luaopen_math}, {LUA_UTF8LIBNAME, &luaopen_utf8}};
    for (const luaL_Reg& library : kLibraries) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_pop(L, 1);
    }

    lua_pushglobaltable(L);
    for (const char* name : {"dofile", "loadfile"}) {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
    }
    // Narrowed versions, each of which calls the original.
    static constexpr luaL_Reg kNarrowed[] = {{"load", &LoadText}, {"getmetatable", &GetMetatable}};
    for (const luaL_Reg& function : kNarrowed) {
        lua_getfield(L, -1, function.name);
        lua_pushcclosure(L, function.func, 1);
        lua_setfield(L, -2, function.name);
    }
    static constexpr luaL_Reg kOwn[] = {
        {"collectgarbage", &CollectGarbage}, {"print", &Print}, {"class", &DefineClass}, {nullptr, nullptr}};
    luaL_setfuncs(L, kOwn, 0);

    // Of the system library only the clock, and that one the engine's, as is its time zone.
    luaL_requiref(L, LUA_OSLIBNAME, &luaopen_os, 0);
    lua_createtable(L, 0, 3);
    static constexpr luaL_Reg kClock[] = {{"time", &EngineTime}, {"clock", &EngineClock}, {"date", &EngineDate}};
    for (const luaL_Reg& function : kClock) {
        lua_getfield(L, -2, function.name);
        lua_pushcclosure(L, function.func, 1);
        lua_setfield(L, -2, function.name);
    }
    lua_setfield(L, -3, LUA_OSLIBNAME);
    lua_pop(L, 2);

    // The dice follow the engine's, which a test seeds.
    lua_getglobal(L, LUA_MATHLIBNAME);
    lua_getfield(L, -1, "randomseed");
    lua_pushinteger(L, engine::Random::Range(0, INT32_MAX));
    lua_call(L, 1, 0);
    lua_pop(L, 1);
}

void ScriptState::Run(const Body& body) const {
    lua_State* L = mL;
    const int top = lua_gettop(L);
    if (!lua_checkstack(L, 3)) throw ScriptError("the script's stack is full");

    // The outermost call gets a fresh budget; when it ends, a runaway's fast checks end with it.
    struct Depth {
        explicit Depth(const ScriptState& state) : state(state) {
            if (state.mDepth++ == 0) state.mInstructions = 0;
        }
        ~Depth() {
            if (--state.mDepth == 0) lua_sethook(state.mL, &CountInstructions, LUA_MASKCOUNT, kHookStep);
        }
        const ScriptState& state;
    } depth(*this);
    const LendingScope lending;

    lua_pushcfunction(L, &OnError);
    lua_pushcfunction(L, &RunBody);
    lua_pushlightuserdata(L, const_cast<Body*>(&body));
    const int status = lua_pcall(L, 1, 0, top + 1);
    if (status == LUA_OK) {
        lua_settop(L, top);
        return;
    }
    std::string report = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "not enough memory";
    lua_settop(L, top);
    // The handler gave the message with the script's stack under it: the message goes to the caller, the stack to
    // the log.
    const std::size_t stackStart = report.rfind("\nstack traceback:");
    if (stackStart != std::string::npos) {
        engine::Log::Info(std::string_view(report).substr(stackStart + 1));
        report.resize(stackStart);
    }
    throw ScriptError(report);
}

void ScriptState::LoadModule(std::string_view moduleText) {
    for (const ScriptModule::File& file : ScriptModule::Parse(moduleText).files) {
        const std::string chunkName = "@" + file.name;
        Run([&](lua_State* L) {
            if (luaL_loadbufferx(L, file.text.data(), file.text.size(), chunkName.c_str(), "t") != LUA_OK) {
                lua_error(L);
            }
            lua_call(L, 0, 0);
        });
    }
}

ScriptRef ScriptState::FindClass(std::string_view fullName) const {
    ScriptRef found;
    if (fullName.empty()) return found;
    Run([&](lua_State* L) {
        lua_pushglobaltable(L);
        for (std::size_t start = 0; start <= fullName.size();) {
            const std::size_t dot = std::min(fullName.find('.', start), fullName.size());
            const std::string_view part = fullName.substr(start, dot - start);
            if (!lua_istable(L, -1) || part.empty()) return;
            lua_pushlstring(L, part.data(), part.size());
            lua_rawget(L, -2);
            lua_remove(L, -2);
            start = dot + 1;
        }
        if (lua_istable(L, -1)) found = ScriptRef::At(L, -1);
    });
    return found;
}

ScriptRef ScriptState::FindStaticMethod(const ScriptRef& cls, std::string_view name, int paramCount) const {
    return FindMember(cls, name, paramCount);
}

ScriptRef ScriptState::FindMethod(const ScriptRef& instance, std::string_view name, int paramCount) const {
    return FindMember(instance, name, paramCount + 1);
}

ScriptRef ScriptState::FindMember(const ScriptRef& owner, std::string_view name, int argCount) const {
    ScriptRef found;
    if (owner.State() != this) return found;
    Run([&](lua_State* L) {
        owner.Push(L);
        if (!lua_istable(L, -1) && !lua_isuserdata(L, -1)) return;
        // As the script would look it up, so that a class finds its base's members.
        lua_pushlstring(L, name.data(), name.size());
        lua_gettable(L, -2);
        found = Matching(L, lua_gettop(L), argCount);
    });
    return found;
}

std::any ScriptState::Call(const ScriptRef& function, std::span<const std::any> args) {
    std::any result;
    Run([&](lua_State* L) {
        function.Push(L);
        PushArguments(L, args);
        lua_call(L, static_cast<int>(args.size()), 1);
        result = ToAny(L, -1);
    });
    return result;
}

std::any ScriptState::CallMethod(const ScriptRef& function, const ScriptRef& self, std::span<const std::any> args) {
    std::any result;
    Run([&](lua_State* L) {
        function.Push(L);
        self.Push(L);
        PushArguments(L, args);
        lua_call(L, static_cast<int>(args.size()) + 1, 1);
        result = ToAny(L, -1);
    });
    return result;
}

ScriptRef ScriptState::New(const ScriptRef& cls, std::span<const std::any> args) {
    ScriptRef instance;
    Run([&](lua_State* L) {
        cls.Push(L);
        if (!lua_istable(L, -1)) luaL_error(L, "only a class makes instances, not a %s", luaL_typename(L, -1));
        const int clsIndex = lua_gettop(L);
        lua_newtable(L);
        lua_pushvalue(L, clsIndex);
        lua_setmetatable(L, -2);
        const int instanceIndex = lua_gettop(L);
        lua_getfield(L, clsIndex, "ctor");
        if (lua_isfunction(L, -1)) {
            lua_pushvalue(L, instanceIndex);
            PushArguments(L, args);
            lua_call(L, static_cast<int>(args.size()) + 1, 0);
        }
        instance = ScriptRef::At(L, instanceIndex);
    });
    return instance;
}

std::string ScriptState::ClassName(const ScriptRef& classOrInstance) const {
    std::string name;
    Run([&](lua_State* L) {
        classOrInstance.Push(L);
        if (lua_istable(L, -1)) {
            lua_pushliteral(L, "__name");
            if (lua_rawget(L, -2) == LUA_TSTRING) {
                name = lua_tostring(L, -1);
                return;
            }
            lua_pop(L, 1);
        }
        if (!lua_getmetatable(L, -1)) return;
        lua_pushliteral(L, "__name");
        if (lua_rawget(L, -2) == LUA_TSTRING) name = lua_tostring(L, -1);
    });
    return name;
}

std::optional<std::string> ScriptState::ToText(const ScriptRef& instance) {
    std::optional<std::string> text;
    Run([&](lua_State* L) {
        instance.Push(L);
        const int instanceIndex = lua_gettop(L);
        if (!lua_getmetatable(L, instanceIndex)) return;
        lua_getfield(L, -1, "__tostring");
        // The client's own text forms are no answer of the script's class.
        if (!lua_isfunction(L, -1) || lua_iscfunction(L, -1)) return;
        lua_pushvalue(L, instanceIndex);
        lua_call(L, 1, 1);
        if (lua_type(L, -1) == LUA_TSTRING) text = lua_tostring(L, -1);
    });
    return text;
}

}  // namespace startup::script
