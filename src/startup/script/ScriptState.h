#pragma once

#include <any>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "startup/script/ScriptRef.h"

struct lua_State;

namespace startup::script {

/// One interpreter with the loaded module: the script's world. It opens only the libraries that cannot reach the
/// process, the machine or the interpreter's insides (no io, os, package, debug, no loading of compiled chunks),
/// gives the module a File table confined to its own folder, a Json table, and the bindings of the client's classes.
///
/// Calls raise game::HotFix::ScriptError with the script's file and line; the state stays usable after one.
class ScriptState {
public:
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
    lua_State* mL = nullptr;
    std::filesystem::path mFileFolder;
};

}  // namespace startup::script
