/*
 * Picks one source of configuration files and hands its contents to the global settings, texts and
 * tables. Init sets the provider and has to run before LoadAllConfigs, which throws without one.
 * The providers answer the same requests in different ways: the archive looks up entries, the
 * desktop one opens files in two folders and decodes them by their byte-order mark, and the
 * resource one rewrites names into resource paths. A file that a provider lacks comes back as an
 * empty optional, so a missing source file is not an error here.
 */
#include "gameCore/app/ConfigsLoader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/DataFile.h"
#include "engine/platform/Device.h"
#include "gameBase/ABFileSetting.h"
#include "gameBase/ABObjectPool.h"
#include "gameConfigs/AutoUseItem.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/CultivateAttribute.h"
#include "gameConfigs/EquipBestValue.h"
#include "gameConfigs/EquipSet.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/NpcFunction.h"
#include "gameConfigs/PlayerGuide.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/Recharge.h"
#include "gameConfigs/RoleLevelUp.h"
#include "gameConfigs/RoleTitle.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameConfigs/WeaponUpgrade.h"
#include "gameConfigs/WorldLevel.h"
#include "gameCore/app/ChatFilterConfig.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/TextLines.h"
#include "gameCore/state/PlayerSetting.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Unicode.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace tables = data::config;

constexpr std::string_view kJsonExtension = ".json";
constexpr std::string_view kResourceFolder = "configs/";
constexpr std::string_view kHotCodeResourceFolder = "hotCode/";

/// The file of that name directly in the folder; none without a folder, for a name that would lead out of it, or
/// when there is no such file.
std::optional<fs::path> FileIn(const fs::path& folder, std::string_view fileName) {
    // An empty folder has to stop here: joined with a name, it would give a path relative to the
    // working directory.
    if (folder.empty() || fileName.empty() || fileName == "." || fileName == "..") return std::nullopt;
    // Both separators are refused on every platform, so a name cannot reach into a subfolder
    // either.
    if (fileName.find_first_of("/\\") != fileName.npos) return std::nullopt;
    fs::path file = folder / fs::path(std::string(fileName));
    std::error_code error;
    // The overload with an error code answers false for a path that cannot be examined, where the
    // other one would throw.
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

// Joins bytes into code units by shifting, so the result does not depend on the byte order of the
// machine. Bytes left over at the end that do not fill a unit are dropped: 7 bytes give 3 units of
// char16_t.
template <class Char>
std::basic_string<Char> CodeUnits(sulo::ByteView bytes, bool isBigEndian) {
    std::basic_string<Char> units(bytes.size() / sizeof(Char), Char{});
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t unit = 0;
        for (std::size_t b = 0; b < sizeof(Char); ++b) {
            // The most significant byte is taken first. For the little-endian pair 41 00, b = 0
            // picks byte 1 and b = 1 picks byte 0, which gives 0x0041.
            const std::size_t byte = isBigEndian ? b : sizeof(Char) - 1 - b;
            unit = unit << 8 | bytes[i * sizeof(Char) + byte];
        }
        units[i] = static_cast<Char>(unit);
    }
    return units;
}

/// Text in the encoding that its byte-order mark names, UTF-8 without one, always as valid UTF-8.
std::string DecodeText(sulo::ByteView bytes) {
    const auto startsWith = [&](std::initializer_list<std::uint8_t> mark) {
        return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
    };
    // The UTF-32 marks are tried before the UTF-16 ones because FF FE 00 00 also begins with FF
    // FE; in the other order, little-endian UTF-32 would be read as UTF-16 full of zero units.
    if (startsWith({0xFF, 0xFE, 0x00, 0x00})) return sulo::ToUtf8(CodeUnits<char32_t>(bytes.subspan(4), false));
    if (startsWith({0x00, 0x00, 0xFE, 0xFF})) return sulo::ToUtf8(CodeUnits<char32_t>(bytes.subspan(4), true));
    if (startsWith({0xFF, 0xFE})) return sulo::ToUtf8(CodeUnits<char16_t>(bytes.subspan(2), false));
    if (startsWith({0xFE, 0xFF})) return sulo::ToUtf8(CodeUnits<char16_t>(bytes.subspan(2), true));
    // Only drops the mark; the text then takes the same path as text without one.
    if (startsWith({0xEF, 0xBB, 0xBF})) bytes = bytes.subspan(3);
    return sulo::ToValidUtf8(sulo::AsText(bytes));
}

/// The name without its folders and its last extension: "textConfig.txt" gives "textConfig".
std::string_view WithoutExtension(std::string_view fileName) {
    // The folders go first, so that a dot in a folder's name is not taken for the extension:
    // "a.b/c" gives "c".
    if (const std::size_t slash = fileName.find_last_of("/\\"); slash != fileName.npos) {
        fileName.remove_prefix(slash + 1);
    }
    // Without a dot, rfind gives npos and substr keeps the whole name.
    return fileName.substr(0, fileName.rfind('.'));
}

// Gives null when there is no asset library yet, which the callers treat like a missing file.
std::shared_ptr<engine::DataFile> BuiltIn(const std::string& name) {
    const auto* library = engine::AssetLibrary::TryInstance();
    return library ? library->BuiltIn<engine::DataFile>(name) : nullptr;
}

}  // namespace

ConfigsLoader& ConfigsLoader::Instance() {
    static ConfigsLoader instance;
    return instance;
}

void ConfigsLoader::Init(const fs::path& configBinFile, std::optional<std::string> configBinMD5,
                         const DesktopFolders& desktop) {
    // Trimmed, so a path of nothing but white space also counts as no archive.
    if (TextLines::Trim(configBinFile.string()).empty()) {
        const auto* device = engine::Device::TryInstance();
        // Without a device the platform is unknown, and the built-in resources are used.
        if (device && device->GetPlatform() == engine::Platform::Windows) {
            fileProvider = std::make_shared<ConfigsFileProviderForPC>(desktop);
        } else {
            fileProvider = std::make_shared<ConfigsFileProviderForResources>();
        }
        return;
    }
    // The archive is read and checked before either member changes, so an Error here leaves the
    // earlier provider and checksum in place.
    fileProvider = std::make_shared<ConfigsFileProviderForBin>(std::make_shared<ConfigFileUnpack>(configBinFile));
    // The parameter hides the member of the same name, hence the explicit this.
    this->configBinMD5 = std::move(configBinMD5);
}

void ConfigsLoader::LoadAllConfigs() {
    if (!fileProvider) throw std::logic_error("The configuration is loaded before its source is chosen");
    // A plain reference does not keep the provider alive, so Init must not replace it while the
    // loading runs.
    FileProvider& provider = *fileProvider;

    // GetJsonFile takes the bare name and TryGetFileText the name with its extension. "GAMECFG" is
    // thus read as the entry "GAMECFG.json" from the archive, but as "configs/GAMECFG" from the
    // resources.
    if (const auto text = provider.GetJsonFile("ABOCRCFG")) {
        gamebase::ABObjectPool::Instance().cacheSetting().LoadConfig(*text);
    }
    if (const auto text = provider.TryGetFileText("ABNONESSENTIAL.txt")) {
        gamebase::ABFileSetting::Instance().LoadNonessentialConfig(*text);
    }
    if (const auto text = provider.GetJsonFile("GAMECFG")) GAMECFG::Instance().LoadConfig(*text);
    if (const auto text = provider.GetJsonFile("DefaultPlayerSetting")) {
        PlayerSetting::DefaultPlayerSetting().LoadConfig(*text);
    }
    if (const auto text = provider.TryGetFileText("textConfig.txt")) StringConfig::LoadFromFile(*text);

    // The tables receive the provider itself, not a text. Nothing is rolled back when one of them
    // throws: what was loaded before it stays loaded.
    tables::SceneTmpl::LoadConfigs(provider);
    tables::MonsterTmpl::LoadConfigs(provider);
    tables::SkillTmpl::LoadConfigs(provider);
    tables::ItemTmpl::LoadConfigs(provider);
    tables::RoleLevelUp::LoadConfigs(provider);
    tables::WorldLevel::LoadConfigs(provider);
    tables::CultivateAttribute::LoadConfigs(provider);
    tables::EquipBestValue::LoadConfigs(provider);
    tables::WeaponUpgrade::LoadConfigs(provider);
    tables::SkillShow::LoadConfigs(provider);
    tables::BuffTmpl::LoadConfigs(provider);
    tables::NpcFunction::LoadConfigs(provider);
    tables::AutoUseItem::LoadConfigs(provider);
    tables::RoleTitle::LoadConfigs(provider);
    tables::PlayerGuide::LoadConfigs(provider);
    tables::QuestTmpl::LoadConfigs(provider);
    tables::Recharge::LoadConfigs(provider);
    tables::EquipSet::LoadConfigs(provider);

    // Adds to the words already in the filter, so a second load keeps those of the first unless
    // ChatFilterConfig::Clear runs between them.
    if (const auto text = provider.TryGetFileText("textFilter.txt")) ChatFilterConfig::LoadFromFile(*text);
}

std::optional<std::string> ConfigsLoader::ConfigsFileProviderForBin::GetJsonFile(std::string_view jsonFileName) {
    return TryGetFileText(std::string(jsonFileName) + std::string(kJsonExtension));
}

std::optional<sulo::Bytes> ConfigsLoader::ConfigsFileProviderForBin::TryGetHotFixScriptFileData(
    std::string_view fileName) const {
    // Handed over as unpacked, without the UTF-8 repair that texts get, since that could alter
    // binary data.
    return impl->TryGetFileBytes(fileName);
}

std::optional<std::string> ConfigsLoader::ConfigsFileProviderForBin::TryGetFileText(std::string_view fileName) const {
    return impl->TryGetFileText(fileName);
}

std::optional<std::string> ConfigsLoader::ConfigsFileProviderForPC::GetJsonFile(std::string_view jsonFileName) {
    return TryGetFileText(std::string(jsonFileName) + std::string(kJsonExtension));
}

std::optional<sulo::Bytes> ConfigsLoader::ConfigsFileProviderForPC::TryGetHotFixScriptFileData(
    std::string_view fileName) const {
    const auto file = FileIn(mFolders.hotFixPath, fileName);
    if (!file) return std::nullopt;
    // A file that exists but cannot be read raises an Error here; it does not count as missing.
    return sulo::ReadFile(*file);
}

std::optional<std::string> ConfigsLoader::ConfigsFileProviderForPC::TryGetFileText(std::string_view fileName) const {
    const auto file = FileIn(mFolders.configsPath, fileName);
    if (!file) return std::nullopt;
    // The file is opened anew on each call, so an edited file takes effect at the next load.
    return DecodeText(sulo::ReadFile(*file));
}

std::optional<std::string> ConfigsLoader::ConfigsFileProviderForResources::GetJsonFile(std::string_view jsonFileName) {
    // No extension is added, as TryGetFileText would cut it off again. A table name must therefore
    // contain no dot, or it would lose its last part.
    return TryGetFileText(jsonFileName);
}

std::optional<sulo::Bytes> ConfigsLoader::ConfigsFileProviderForResources::TryGetHotFixScriptFileData(
    std::string_view fileName) const {
    std::string name(fileName);
    // Every dot is replaced, not just the last: "a.b.c" is looked up as "hotCode/a_b_c".
    std::ranges::replace(name, '.', '_');
    const auto resource = BuiltIn(std::string(kHotCodeResourceFolder) + name);
    if (!resource) return std::nullopt;
    const sulo::ByteView bytes = resource->Bytes();
    // Copies the bytes out of the view, because the hold on the resource ends with this function.
    return sulo::Bytes(bytes.begin(), bytes.end());
}

std::optional<std::string> ConfigsLoader::ConfigsFileProviderForResources::TryGetFileText(
    std::string_view fileName) const {
    // "textConfig.txt" becomes "configs/textConfig". Names that differ only in folder or extension
    // lead to the same resource.
    const auto resource = BuiltIn(std::string(kResourceFolder) + std::string(WithoutExtension(fileName)));
    if (!resource) return std::nullopt;
    return sulo::ToValidUtf8(resource->Text());
}

}  // namespace game
