// The application frame as the script module sees it: the platform's services, the server clock, the texts, the
// shell's tips and boxes, the game channel, the configuration and the tuning values.

#include <any>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "gameConfigs/JsonFileProvider.h"
#include "gameCore/app/ConfigsLoader.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/MessageInputBox.h"
#include "gameCore/ui/Tip.h"
#include "startup/script/ScriptClass.h"
#include "startup/script/bindings/ScriptFormatArgs.h"
#include "startup/script/bindings/ScriptProperty.h"

namespace startup::script {
namespace {

using game::Constants;
using game::ServerTime;
using game::StringConfig;

/// Texts looked up by the number that they name, which may start at 0: a table keyed by those numbers, so that
/// `names[prof]` in the script reads what `names[prof]` reads in C++.
struct NumberedTexts {
    std::span<const std::string_view> texts;
};

}  // namespace

template <>
struct ScriptValue<NumberedTexts> {
    static void Push(lua_State* L, const NumberedTexts& value) {
        lua_createtable(L, 0, static_cast<int>(value.texts.size()));
        lua_Integer number = 0;
        for (const std::string_view text : value.texts) {
            lua_pushlstring(L, text.data(), text.size());
            lua_rawseti(L, -2, number++);
        }
    }
};

namespace {

/// A calendar time reaches the script as whole seconds from 1970-01-01 00:00 of the same clock, so that
/// os.date("!*t", t) gives back its fields as they stand.
std::int64_t ToScriptTime(ServerTime::WallTime time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

void BindPlatform() {
    using game::SDK::ISDKImpl;
    using game::SDK::SDKImpl;

    Bind<ISDKImpl>("ISDKImpl", Holding::Static)
        .Method("GetChannelId", &ISDKImpl::GetChannelId)
        .Method("GetChannelName", &ISDKImpl::GetChannelName)
        .Method("GetAppId", &ISDKImpl::GetAppId)
        .Method("GetUDID", &ISDKImpl::GetUDID)
        .Method("ReportBI", &ISDKImpl::ReportBI)
        .Method("ShowCustomerService", &ISDKImpl::ShowCustomerService);

    Bind<SDKImpl>("SDKImpl", Holding::Static)
        .Static("Instance", &SDKImpl::Instance)
        .Static("InvokePay", &SDKImpl::InvokePay)
        .Static("GetMacAddr", &SDKImpl::GetMacAddr);
}

void BindClockAndTexts() {
    Bind<ServerTime>("ServerTime", Holding::Static)
        .Static("GetLocalTime", [] { return ToScriptTime(ServerTime::Instance().GetLocalTime()); })
        .Static("ConvertServFormatTime", [](std::int32_t servFormatTime) {
            return ToScriptTime(ServerTime::ConvertServFormatTime(servFormatTime));
        });

    auto strings = Bind<StringConfig>("StringConfig", Holding::Static);
    strings.Static("GetValue", static_cast<std::optional<std::string> (*)(std::string_view)>(&StringConfig::GetValue))
        .Static("GetValue",
                static_cast<std::optional<std::string> (*)(std::string_view, std::int32_t)>(&StringConfig::GetValue));
    AddFormatStatics<std::tuple<std::string>>(strings, "GetFormatValue",
                                              [](std::string_view key, std::span<const sulo::FormatArg> args) {
                                                  return StringConfig::GetFormatValue(key, args);
                                              });
    AddFormatStatics<std::tuple<std::string, std::int32_t>>(
        strings, "GetFormatValueById",
        [](std::string_view type, std::int32_t id, std::span<const sulo::FormatArg> args) {
            return StringConfig::GetFormatValueById(type, id, args);
        });
}

void BindChannel() {
    Bind<game::NetManager>("NetManager", Holding::Object).Static("GameChannel", &game::NetManager::GameChannel);
}

void BindShell() {
    using game::MessageBox;
    using game::MessageInputBox;
    using BoxCallback = game::MessageBoxView::ResultCallback;
    using InputCallback = game::MessageInputBoxView::ResultCallback;
    using Text = std::optional<std::string>;

    Bind<game::Tip>("Tip", Holding::Static).Static("Show", &game::Tip::Show);

    // The long form's trailing parameters have defaults in C++; each count of arguments is a form of its own.
    Bind<MessageBox>("MessageBox", Holding::Static)
        .Static("Show", [](std::string content) { MessageBox::Show(std::move(content)); })
        .Static("Show",
                [](std::string content, Text okStr, Text cancelStr) {
                    MessageBox::Show(std::move(content), std::move(okStr), std::move(cancelStr));
                })
        .Static("Show",
                [](std::string content, Text okStr, Text cancelStr, BoxCallback resultCallback) {
                    MessageBox::Show(std::move(content), std::move(okStr), std::move(cancelStr),
                                     std::move(resultCallback));
                })
        .Static("Show",
                [](std::string content, Text okStr, Text cancelStr, BoxCallback resultCallback, std::any param) {
                    MessageBox::Show(std::move(content), std::move(okStr), std::move(cancelStr),
                                     std::move(resultCallback), std::move(param));
                })
        .Static("Show",
                [](std::string content, Text okStr, Text cancelStr, BoxCallback resultCallback, std::any param,
                   std::int32_t id) {
                    MessageBox::Show(std::move(content), std::move(okStr), std::move(cancelStr),
                                     std::move(resultCallback), std::move(param), id);
                })
        .Static("Close", &MessageBox::Close);

    Bind<MessageInputBox>("MessageInputBox", Holding::Static)
        .Static("Show",
                [](std::string content, Text okStr, Text cancelStr, InputCallback resultCallback) {
                    MessageInputBox::Show(std::move(content), std::move(okStr), std::move(cancelStr),
                                          std::move(resultCallback));
                })
        .Static("Show", &MessageInputBox::Show);
}

void BindConfiguration() {
    using game::ConfigsLoader;
    using game::GAMECFG;
    using game::data::config::JsonFileProvider;

    Bind<JsonFileProvider>("JsonFileProvider", Holding::Static).Method("GetJsonFile", &JsonFileProvider::GetJsonFile);

    // The script reads where the configuration comes from; replacing it is the updater's business.
    Bind<ConfigsLoader>("ConfigsLoader", Holding::Static).Static("Instance", &ConfigsLoader::Instance);
    AddProperty<ConfigsLoader>("fileProvider", [](const ConfigsLoader& loader) {
        return std::shared_ptr<JsonFileProvider>(loader.fileProvider);
    });
    AddProperty<ConfigsLoader>("configBinMD5", [](const ConfigsLoader& loader) { return loader.configBinMD5; });

    Bind<Constants>("Constants", Holding::Static).Static("ProfNames", [] {
        return NumberedTexts{Constants::ProfNames};
    });

    Bind<GAMECFG>("GAMECFG", Holding::Static).Static("Instance", &GAMECFG::Instance);
    AddProperty<GAMECFG>("showPercentAtt", [](const GAMECFG& config) { return config.showPercentAtt; });
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindAppFrame) {
    BindPlatform();
    BindClockAndTexts();
    BindShell();
    BindChannel();
    BindConfiguration();
}

}  // namespace startup::script
