#include "startup/script/ScriptFiles.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <lua.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "startup/script/ScriptModule.h"
#include "startup/script/ScriptValue.h"

namespace fs = std::filesystem;

namespace startup::script {
namespace {

/// Closes a descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : mFd(fd) {}
    ~FileDescriptor() {
        if (mFd >= 0) ::close(mFd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return mFd; }
    /// Closes now and tells whether everything written reached the file.
    bool Close() { return ::close(std::exchange(mFd, -1)) == 0; }

private:
    int mFd;
};

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

ScriptFiles& FilesOf(lua_State* L) {
    return *static_cast<ScriptFiles*>(lua_touserdata(L, lua_upvalueindex(1)));
}

std::string_view NameArgument(lua_State* L, int index) {
    std::size_t size = 0;
    const char* name = luaL_checklstring(L, index, &size);
    return {name, size};
}

/// Runs a File function, turning a bad name into a script error.
template <class Body>
int Guarded(lua_State* L, Body&& body) {
    std::string failure;
    try {
        return body(FilesOf(L));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    RaiseError(L, failure);
}

int ReadTextOf(lua_State* L) {
    return Guarded(L, [L](ScriptFiles& files) {
        const std::optional<std::string> text = files.ReadText(NameArgument(L, 1));
        text ? (void)lua_pushlstring(L, text->data(), text->size()) : lua_pushnil(L);
        return 1;
    });
}

int WriteTextOf(lua_State* L) {
    return Guarded(L, [L](ScriptFiles& files) {
        std::size_t size = 0;
        const char* text = luaL_checklstring(L, 2, &size);
        lua_pushboolean(L, files.WriteText(NameArgument(L, 1), {text, size}));
        return 1;
    });
}

int ExistsOf(lua_State* L) {
    return Guarded(L, [L](ScriptFiles& files) {
        lua_pushboolean(L, files.Exists(NameArgument(L, 1)));
        return 1;
    });
}

int DeleteOf(lua_State* L) {
    return Guarded(L, [L](ScriptFiles& files) {
        lua_pushboolean(L, files.Delete(NameArgument(L, 1)));
        return 1;
    });
}

int ListOf(lua_State* L) {
    return Guarded(L, [L](ScriptFiles& files) {
        ScriptValue<std::vector<std::string>>::Push(L, files.List());
        return 1;
    });
}

}  // namespace

ScriptFiles::ScriptFiles(fs::path folder) : mFolder(std::move(folder)) {}

void ScriptFiles::Install(lua_State* L) {
    static constexpr luaL_Reg kFunctions[] = {{"ReadText", &ReadTextOf}, {"WriteText", &WriteTextOf},
                                              {"Exists", &ExistsOf},     {"Delete", &DeleteOf},
                                              {"List", &ListOf},         {nullptr, nullptr}};
    lua_newtable(L);
    lua_pushlightuserdata(L, this);
    luaL_setfuncs(L, kFunctions, 1);
    lua_setglobal(L, "File");
}

fs::path ScriptFiles::PathOf(std::string_view name) const {
    if (!ScriptModule::IsPlainName(name)) {
        throw std::invalid_argument("File: \"" + std::string(name) + "\" is not a plain file name");
    }
    return mFolder / name;
}

bool ScriptFiles::FolderIsUsable() const {
    std::error_code error;
    return !mFolder.empty() && fs::symlink_status(mFolder, error).type() == fs::file_type::directory;
}

std::optional<std::string> ScriptFiles::ReadText(std::string_view name) const {
    const fs::path path = PathOf(name);
    if (!FolderIsUsable()) return std::nullopt;
    // Without blocking, so that a pipe in the folder cannot hold the game.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

bool ScriptFiles::WriteText(std::string_view name, std::string_view text) const {
    const fs::path path = PathOf(name);
    if (mFolder.empty()) return false;
    std::error_code error;
    fs::create_directories(mFolder, error);
    if (!FolderIsUsable()) return false;
    const fs::file_type existing = fs::symlink_status(path, error).type();
    if (existing != fs::file_type::not_found && existing != fs::file_type::regular) return false;

    // '~' is no name that a script can give, so the new text cannot meet one of its files.
    fs::path temporary = path;
    temporary += "~new";
    {
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
        if (file.Get() < 0) return false;
        if (!WriteAll(file.Get(), text) || !file.Close()) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

bool ScriptFiles::Exists(std::string_view name) const {
    const fs::path path = PathOf(name);
    return FolderIsUsable() && IsPlainFile(path);
}

bool ScriptFiles::Delete(std::string_view name) const {
    const fs::path path = PathOf(name);
    if (!FolderIsUsable() || !IsPlainFile(path)) return false;
    std::error_code error;
    return fs::remove(path, error);
}

std::vector<std::string> ScriptFiles::List() const {
    std::vector<std::string> names;
    if (!FolderIsUsable()) return names;
    std::error_code error;
    for (fs::directory_iterator it(mFolder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (ScriptModule::IsPlainName(name) && IsPlainFile(it->path())) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace startup::script
