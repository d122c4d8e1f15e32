/*
 * Holds one process-wide table of texts and a separate list of loading tips. Both loaders end in
 * SetValue, line by line, and add to what is there, so a later load overrides an earlier one key
 * by key. Lookups return copies, and the formatted lookup falls back to the key.
 */
#include "gameCore/app/StringConfig.h"

#include <map>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/DataFile.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "gameCore/app/TextLines.h"

namespace game {
namespace {

constexpr std::string_view kLoadingTipPrefix = "LoadingTip_";

struct Table {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> strDic;
    std::vector<std::string> loadingTips;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

void StringConfig::LoadFromResources() {
    const auto* library = engine::AssetLibrary::TryInstance();
    if (!library) return;
    const auto* device = engine::Device::TryInstance();
    // Without a device the general text file is used.
    const bool isIos = device && device->GetPlatform() == engine::Platform::Ios;
    if (const auto text = library->BuiltIn<engine::DataFile>(isIos ? "configs/textConfig-ios" : "configs/textConfig")) {
        LoadFromFile(text->Text());
    }
}

void StringConfig::LoadFromFile(std::string_view content) {
    TextLines::ForEach(content, [](std::string_view line) {
        // Trim only decides whether the line is blank; the line itself is stored with its spaces.
        if (TextLines::Trim(line).empty()) return;
        const std::size_t colon = line.find(':');
        if (colon == line.npos) return;
        // "A:b:c" sets "b:c" under "A", and "A:" sets an empty text, which is not the same as a
        // missing key.
        SetValue(line.substr(0, colon), line.substr(colon + 1));
    });
}

void StringConfig::SetValue(std::string_view key, std::optional<std::string_view> val) {
    Table& table = TheTable();
    if (!val) {
        // Removing a key leaves its tip in the list; only Clear empties that.
        if (const auto found = table.strDic.find(key); found != table.strDic.end()) table.strDic.erase(found);
        return;
    }
    table.strDic.insert_or_assign(std::string(key), std::string(*val));
    if (key.starts_with(kLoadingTipPrefix)) table.loadingTips.emplace_back(*val);
}

std::optional<std::string> StringConfig::GetValue(std::string_view key) {
    const Table& table = TheTable();
    const auto found = table.strDic.find(key);
    if (found == table.strDic.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> StringConfig::GetValue(std::string_view type, std::int32_t id) {
    return GetValue(KeyOf(type, id));
}

std::string StringConfig::GetFormatValue(std::string_view key, std::span<const sulo::FormatArg> args) {
    const auto text = GetValue(key);
    // The arguments are ignored when the key is missing.
    if (!text) return std::string(key);
    return sulo::FormatList(*text, args);
}

std::string StringConfig::RandomLoadingTip() {
    const auto& tips = TheTable().loadingTips;
    if (tips.empty()) return {};
    return tips[engine::Random::Range(0, static_cast<int>(tips.size()))];
}

// This is the live list, not a copy: SetValue and Clear change it under a caller that keeps the
// reference.
const std::vector<std::string>& StringConfig::loadingTips() {
    return TheTable().loadingTips;
}

void StringConfig::Clear() {
    TheTable() = {};
}

std::string StringConfig::KeyOf(std::string_view type, std::int32_t id) {
    return sulo::Format("{0}_{1}", type, id);
}

}  // namespace game
