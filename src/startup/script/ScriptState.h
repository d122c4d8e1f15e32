#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "startup/script/ScriptRef.h"

struct lua_State;
struct lua_Debug;

namespace startup::script {

class ScriptFiles;

/// One interpreter with the loaded module: the script's world. It opens only the libraries that cannot reach the
/// process, the machine or the interpreter's insides (no io, package, debug, no loading of compiled chunks, of os
/// only the clock, of collectgarbage only "count"), and gives the module `class(fullName [, base])`, a File table
/// confined to its own folder, a Json table, a `print` into the log, and the bindings of the client's classes.
///
/// Calls raise game::HotFix::ScriptError with the script's file and line; the state stays usable after one. A
/// script can neither take more than kMemoryLimit bytes ("not enough memory") nor run for more than
/// kInstructionLimit instructions in one call from the client, so that a faulty module cannot hold the frame loop.
class ScriptState {
public:
    static constexpr std::size_t kMemoryLimit = std::size_t{64} << 20;
    static constexpr std::int64_t kInstructionLimit = 50'000'000;

    /// `fileFolder` is the one folder that the module's file operations may reach; it is made on first write.
    explicit ScriptState(std::filesystem::path fileFolder);
    ~ScriptState();
    ScriptState(const ScriptState&) = delete;
    ScriptState& operator=(const ScriptState&) = delete;

    /// Runs the files of a module, each a chunk of source text named after its file. Raises ScriptError for a file that
    /// does not parse or fails while it runs; what the files before it defined stays.
    void LoadModule(std::string_view moduleText);

    /// A class: the table at that dotted path of the globals ("DAVOHotFix.guild.GuildMgr"); empty when there is none.
    ScriptRef FindClass(std::string_view fullName) const;
    /// A function of the class taking that many parameters, found by name; a member may also be a list of such
    /// functions, one per number of parameters. Empty when there is none.
    ScriptRef FindStaticMethod(const ScriptRef& cls, std::string_view name, int paramCount) const;
    /// The same on an instance's class, where `self` does not count as a parameter.
    ScriptRef FindMethod(const ScriptRef& instance, std::string_view name, int paramCount) const;

    /// Calls a function with the arguments and gives its first result: empty for none or nil, bool, std::int64_t,
    /// double, std::string, the client object behind a handle as the type it was pushed as, or a ScriptRef.
    std::any Call(const ScriptRef& function, std::span<const std::any> args);
    /// The same with `self` first.
    std::any CallMethod(const ScriptRef& function, const ScriptRef& self, std::span<const std::any> args);

    /// A new instance of the class; its "ctor" runs with the arguments when it has one.
    ScriptRef New(const ScriptRef& cls, std::span<const std::any> args);
    /// The class's full name; for an instance, its class's.
    std::string ClassName(const ScriptRef& classOrInstance) const;
    /// What the class's own "__tostring" gives, or nothing when it has none.
    std::optional<std::string> ToText(const ScriptRef& instance);

    lua_State* L() const { return mL; }
    /// The state that runs this interpreter.
    static ScriptState& Of(lua_State* L);

private:
    friend class ScriptRef;
    struct Memory {
        std::size_t used = 0;
        std::size_t limit = kMemoryLimit;
    };

    static void* Allocate(void* memory, void* block, std::size_t oldSize, std::size_t newSize);
    static void CountInstructions(lua_State* L, lua_Debug* ar);
    static void OpenLibraries(lua_State* L);
    /// The member of a class or instance, looked up as the script would, that takes `argCount` arguments.
    ScriptRef FindMember(const ScriptRef& owner, std::string_view name, int argCount) const;

    /// Runs `body` in protected mode on a clean stack, with the lent objects and the instruction budget of one call
    /// from the client; raises ScriptError for anything that goes wrong in it.
    void Run(const std::function<void(lua_State* L)>& body) const;

    Memory mMemory;
    lua_State* mL = nullptr;
    /// Expires when the state goes, which empties every ScriptRef into it.
    std::shared_ptr<const int> mLife = std::make_shared<const int>(0);
    std::unique_ptr<ScriptFiles> mFiles;
    mutable int mDepth = 0;
    mutable std::int64_t mInstructions = 0;
};

}  // namespace startup::script
