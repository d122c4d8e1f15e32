#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gameCore/app/ConfigsLoader.h"
#include "gameCore/app/NetManager.h"
#include "startup/HotFixImpl.h"

namespace startup::script::test {

/// Gives the bridge a module made of the text, and nothing else.
class ModuleText final : public game::ConfigsLoader::FileProvider {
public:
    explicit ModuleText(std::string text) : mText(std::move(text)) {}

    std::optional<sulo::Bytes> TryGetHotFixScriptFileData(std::string_view fileName) const override {
        if (fileName != HotFixImpl::kModuleFile) return std::nullopt;
        return sulo::Bytes(mText.begin(), mText.end());
    }
    std::optional<std::string> TryGetFileText(std::string_view /*fileName*/) const override { return std::nullopt; }
    std::optional<std::string> GetJsonFile(std::string_view /*jsonFileName*/) override { return std::nullopt; }

private:
    std::string mText;
};

/// The start of every test module: the main class, and a record of what the script was told, read with Heard().
inline constexpr std::string_view kMainFile = R"(--@file Main.lua
local Main = class("DAVOHotFix.Main")
local heard = {}
function Main.OnNetDispatch(p) return false end
function Main.Note(text) heard[#heard + 1] = text end
function Main.Heard()
    local text = table.concat(heard, ", ")
    heard = {}
    return text
end
)";

/// Loads a module into a world's bridge, for a fixture that is a test::WorldTest.
template <class World>
class ScriptModuleFixture : public World {
protected:
    ScriptModuleFixture() { game::NetManager::InitInstance(); }
    ~ScriptModuleFixture() override { game::ConfigsLoader::Instance().fileProvider = nullptr; }

    /// The main file, then `files`.
    void LoadModule(std::string_view files) {
        game::ConfigsLoader::Instance().fileProvider =
            std::make_shared<ModuleText>(std::string(kMainFile) + std::string(files));
        HotFixImpl::Instance().LoadHotFixAssembly();
        ASSERT_NE(HotFixImpl::Instance().appdomain(), nullptr);
    }

    /// What the script has noted with DAVOHotFix.Main.Note since the last call, in order.
    static std::string Heard() {
        return game::HotFix::ResultOr(HotFixImpl::Instance().InvokeMainMethod("Heard"), std::string());
    }
};

}  // namespace startup::script::test
