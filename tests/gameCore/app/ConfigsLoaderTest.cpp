/*
 * Follows configuration files from their source to the objects that use them. Init chooses a
 * provider for an archive, loose desktop files or built-in resources, and LoadAllConfigs asks that
 * provider for one file after another and passes each to its consumer. Init therefore comes first,
 * unless a test sets fileProvider itself. The consumers are process-wide singletons and static
 * tables, so the fixture empties them before and after each test.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/platform/Device.h"
#include "engine/support/WorldTest.h"
#include "gameBase/ABFileSetting.h"
#include "gameBase/ABObjectPool.h"
#include "gameConfigs/EquipSet.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/ChatFilterConfig.h"
#include "gameCore/app/ConfigsLoader.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/support/ArchiveBytes.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Unicode.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using sulo::ErrorKind;
using test::Raises;
using testing::ElementsAre;
using Loader = ConfigsLoader;
namespace tables = data::config;

// Converts by pointer and length, so a stray terminator in the result would make a comparison
// fail.
std::string Filtered(std::string_view text) {
    const std::vector<char16_t> units = ChatFilterConfig::FilterToUnicode(text);
    return sulo::ToUtf8(std::u16string_view(units.data(), units.size()));
}

class ConfigsLoaderTest : public test::WorldTest {
protected:
    ConfigsLoaderTest() { Reset(); }
    ~ConfigsLoaderTest() override { Reset(); }

    // Assigning a fresh loader also drops its provider and the remembered checksum, which Init
    // alone would not do.
    static void Reset() {
        Loader::Instance() = {};
        GAMECFG::Instance() = {};
        PlayerSetting::DefaultPlayerSetting() = {};
        StringConfig::Clear();
        ChatFilterConfig::Clear();
        gamebase::ABFileSetting::Instance().Clear();
        tables::EquipSet::ClearConfigs();
        tables::ItemTmpl::ClearConfigs();
    }

    // Uses the same file name each time, so a second call replaces the archive on disk. Providers
    // made earlier must not depend on the old file.
    std::filesystem::path WriteArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
        const auto file = folder / "config.bin";
        sulo::WriteFile(file, test::ArchiveBytes(entries));
        return file;
    }

    void WriteFile(const std::filesystem::path& file, std::string_view text) {
        sulo::WriteFile(file, sulo::AsBytes(text));
    }

    // Opening is a separate step so that a test can first look for resources while no bundle is
    // open.
    void OpenBuiltIn(engine::BundleWriter& writer) {
        sulo::WriteFile(folder / "builtin.bundle", writer.Write());
        library.emplace(folder / "builtin.bundle");
    }

    test::TempFolder folder;
    // Declared after folder and so destroyed before it: the bundle is closed before its folder
    // goes away.
    std::optional<engine::AssetLibrary> library;
};

TEST_F(ConfigsLoaderTest, EachProviderFindsTheFilesWhereItKeepsThem) {
    // Holds both "GAMECFG.json" and "GAMECFG" to show that GetJsonFile adds the extension: it must
    // return "{1}", not "plain". For the same reason "textConfig" finds nothing below, as there is
    // no textConfig.json.
    Loader::ConfigsFileProviderForBin bin(std::make_shared<ConfigFileUnpack>(test::ArchiveBytes(
        {{"GAMECFG.json", "{1}"}, {"textConfig.txt", "k:v"}, {"DAVOHotFix.dll", "MZ"}, {"GAMECFG", "plain"}})));
    EXPECT_EQ(bin.GetJsonFile("GAMECFG"), "{1}");
    EXPECT_EQ(bin.TryGetFileText("textConfig.txt"), "k:v");
    EXPECT_EQ(bin.TryGetHotFixScriptFileData("DAVOHotFix.dll"), sulo::Bytes({'M', 'Z'}));
    EXPECT_EQ(bin.TryGetFileText("DAVOHotFix.pdb"), std::nullopt);
    EXPECT_EQ(bin.GetJsonFile("textConfig"), std::nullopt);

    std::filesystem::create_directories(folder / "json");
    std::filesystem::create_directories(folder / "hot");
    WriteFile(folder / "json/GAMECFG.json", "{2}");
    WriteFile(folder / "json/textConfig.txt", "k:w");
    WriteFile(folder / "hot/DAVOHotFix.dll", "PE");
    WriteFile(folder / "secret.txt", "none of its business");
    // The first folder serves JSON and text, the second hot fix files.
    Loader::ConfigsFileProviderForPC pc({folder / "json", folder / "hot"});
    EXPECT_EQ(pc.GetJsonFile("GAMECFG"), "{2}");
    EXPECT_EQ(pc.TryGetFileText("textConfig.txt"), "k:w");
    EXPECT_EQ(pc.TryGetHotFixScriptFileData("DAVOHotFix.dll"), sulo::Bytes({'P', 'E'}));
    EXPECT_EQ(pc.TryGetFileText("textFilter.txt"), std::nullopt);
    // Names that climb out of the folder, mean a folder itself or are absolute count as absent.
    // The file secret.txt really exists one level up, so the result is a refusal and not a mere
    // miss.
    for (const char* outside : {"../secret.txt", "..", ".", "", "/etc/passwd"}) {
        EXPECT_EQ(pc.TryGetFileText(outside), std::nullopt) << outside;
        EXPECT_EQ(pc.TryGetHotFixScriptFileData(outside), std::nullopt) << outside;
    }
    Loader::ConfigsFileProviderForPC withoutFolders({});
    EXPECT_EQ(withoutFolders.GetJsonFile("GAMECFG"), std::nullopt);
    EXPECT_EQ(withoutFolders.TryGetHotFixScriptFileData("DAVOHotFix.dll"), std::nullopt);

    // Created before the bundle is opened, yet it finds the files afterwards, so it must look them
    // up at each call.
    Loader::ConfigsFileProviderForResources resources;
    EXPECT_EQ(resources.GetJsonFile("GAMECFG"), std::nullopt);
    engine::BundleWriter writer(std::string(engine::AssetLibrary::kBuiltInName));
    writer.Add(engine::AssetKind::Text, "configs/GAMECFG", "{3}")
        .Add(engine::AssetKind::Text, "configs/textConfig", "k:x")
        .Add(engine::AssetKind::Text, "hotCode/DAVOHotFix_dll", "ELF");
    OpenBuiltIn(writer);
    EXPECT_EQ(resources.GetJsonFile("GAMECFG"), "{3}");
    // Resource names have no extension: "textConfig.txt" is looked up as configs/textConfig. Hot
    // fix files keep theirs with an underscore for the dot, so DAVOHotFix.dll becomes
    // DAVOHotFix_dll, and a name already in that form works too.
    EXPECT_EQ(resources.TryGetFileText("textConfig.txt"), "k:x");
    EXPECT_EQ(resources.TryGetHotFixScriptFileData("DAVOHotFix.dll"), sulo::Bytes({'E', 'L', 'F'}));
    EXPECT_EQ(resources.TryGetHotFixScriptFileData("DAVOHotFix_dll"), sulo::Bytes({'E', 'L', 'F'}));
    EXPECT_EQ(resources.TryGetHotFixScriptFileData("DAVOHotFix.pdb"), std::nullopt);
}

TEST_F(ConfigsLoaderTest, TheDesktopProviderTellsTheEncodingByItsByteOrderMark) {
    // The wide encodings contain zero bytes, so their lengths are given explicitly; a plain
    // literal would end at the first zero. For UTF-16 that is 2 bytes of mark plus 3 * 2, for
    // UTF-32 4 plus 3 * 4. The little-endian UTF-32 mark begins with the UTF-16 one, so the longer
    // mark has to be tried first.
    const std::pair<const char*, std::string_view> cases[] = {
        {"utf-8", "h\xC3\xA9!"},
        {"utf-8 with a mark", "\xEF\xBB\xBFh\xC3\xA9!"},
        {"utf-16le", std::string_view("\xFF\xFEh\0\xE9\0!\0", 8)},
        {"utf-16be", std::string_view("\xFE\xFF\0h\0\xE9\0!", 8)},
        {"utf-32le", std::string_view("\xFF\xFE\0\0h\0\0\0\xE9\0\0\0!\0\0\0", 16)},
        {"utf-32be", std::string_view("\0\0\xFE\xFF\0\0\0h\0\0\0\xE9\0\0\0!", 16)},
    };
    Loader::ConfigsFileProviderForPC pc({folder.Path(), {}});
    for (const auto& [encoding, bytes] : cases) {
        WriteFile(folder / "t.txt", bytes);
        EXPECT_EQ(pc.TryGetFileText("t.txt"), "h\xC3\xA9!") << encoding;
    }
    // Without a mark the text is taken as UTF-8, and the malformed byte becomes the replacement
    // character.
    WriteFile(folder / "t.txt", "a\xFF");
    EXPECT_EQ(pc.TryGetFileText("t.txt"), "a\xEF\xBF\xBD");
}

TEST_F(ConfigsLoaderTest, InitTakesTheArchiveOrElseWhatThePlatformOffers) {
    Loader& loader = Loader::Instance();
    // A blank path means no archive, so the checksum passed with it is ignored. No device has been
    // created yet, and the choice falls on the built-in resources.
    loader.Init(" ", "ignored");
    EXPECT_NE(dynamic_cast<Loader::ConfigsFileProviderForResources*>(loader.fileProvider.get()), nullptr);
    EXPECT_EQ(loader.configBinMD5, std::nullopt);

    const auto archive = WriteArchive({{"textConfig.txt", "k:v"}});
    // The checksum is remembered as given and not compared with the file, as this arbitrary one
    // shows.
    loader.Init(archive, "0123456789abcdef0123456789abcdef");
    EXPECT_NE(dynamic_cast<Loader::ConfigsFileProviderForBin*>(loader.fileProvider.get()), nullptr);
    EXPECT_EQ(loader.fileProvider->TryGetFileText("textConfig.txt"), "k:v");
    EXPECT_EQ(loader.configBinMD5, "0123456789abcdef0123456789abcdef");

    // From here to the end of the test the platform is Windows, which makes Init without an
    // archive choose loose files.
    const engine::Device windows({.platform = engine::Platform::Windows, .dataFolder = folder / "data"});
    WriteFile(folder / "loose.txt", "k:w");
    loader.Init("", std::nullopt, {folder.Path(), {}});
    EXPECT_NE(dynamic_cast<Loader::ConfigsFileProviderForPC*>(loader.fileProvider.get()), nullptr);
    EXPECT_EQ(loader.fileProvider->TryGetFileText("loose.txt"), "k:w");
    // Init without an archive leaves the checksum of the earlier one in place.
    EXPECT_EQ(loader.configBinMD5, "0123456789abcdef0123456789abcdef");

    // Two bytes that announce a header of nine, so the archive cannot be opened.
    sulo::WriteFile(archive, sulo::Bytes{0x09, 0x00});
    const auto before = loader.fileProvider;
    EXPECT_THAT([&] { loader.Init(archive, "fedcba9876543210fedcba9876543210"); }, Raises(ErrorKind::Data));
    EXPECT_THAT([&] { loader.Init(folder / "absent.bin", "x"); }, Raises(ErrorKind::FileSystem));
    // The archive is opened before anything is stored, so after both failures the old provider and
    // checksum are still a matching pair.
    EXPECT_EQ(loader.fileProvider, before);
    EXPECT_EQ(loader.configBinMD5, "0123456789abcdef0123456789abcdef");
}

TEST_F(ConfigsLoaderTest, LoadsEveryFileOfTheArchiveIntoItsConsumer) {
    Loader& loader = Loader::Instance();
    loader.Init(WriteArchive({
                    {"ABOCRCFG.json", R"({"rules": [{"abNameMatch": "units/", "priority": 100, "cacheSize": 3}]})"},
                    {"ABNONESSENTIAL.txt", "maps/far\n"},
                    {"GAMECFG.json", R"({"trade_tax": 10})"},
                    {"DefaultPlayerSetting.json", R"({"fov": 50})"},
                    {"textConfig.txt", "OK:Fine\n"},
                    {"EquipTmpl.json", R"({"data": [{"id": 5}]})"},
                    {"ItemTmpl.json", R"({"data": [{"id": 6}]})"},
                    {"EquipSet.json", R"({"data": [{"id": 7, "suitId": 3}]})"},
                    {"textFilter.txt", "  ogre \n"},
                }),
                "sum");
    loader.LoadAllConfigs();

    EXPECT_EQ(gamebase::ABObjectPool::Instance().cacheSetting().GetRule("units/1").cacheSize, 3);
    EXPECT_FALSE(gamebase::ABFileSetting::Instance().IsBasisBundle("maps/far"));
    EXPECT_EQ(GAMECFG::Instance().trade_tax, 10);
    EXPECT_EQ(PlayerSetting::DefaultPlayerSetting().fov, 50);
    EXPECT_EQ(StringConfig::GetValue("OK"), "Fine");
    // The row with id 5 came from EquipTmpl.json: equipment and items share one table, and loading
    // the second file must not remove the rows of the first.
    EXPECT_NE(tables::ItemTmpl::Find(5), nullptr);
    EXPECT_NE(tables::ItemTmpl::Find(6), nullptr);
    ASSERT_NE(tables::EquipSet::Find(7), nullptr);
    EXPECT_EQ(tables::EquipSet::Find(7)->suitId, 3);
    // The padding around the word in the file is trimmed, so exactly four letters are masked.
    EXPECT_EQ(Filtered("an ogre"), "an ****");
}

/// Has no files, and notes the names asked for.
class AskedNames : public Loader::FileProvider {
public:
    // Notes the name as the loader passes it, without extension, which is why the expected list
    // mixes "GAMECFG" with "textConfig.txt".
    std::optional<std::string> GetJsonFile(std::string_view jsonFileName) override {
        asked.emplace_back(jsonFileName);
        return std::nullopt;
    }
    std::optional<sulo::Bytes> TryGetHotFixScriptFileData(std::string_view) const override { return std::nullopt; }
    std::optional<std::string> TryGetFileText(std::string_view fileName) const override {
        asked.emplace_back(fileName);
        return std::nullopt;
    }

    // Mutable because TryGetFileText is const but still has to note the name.
    mutable std::vector<std::string> asked;
};

TEST_F(ConfigsLoaderTest, AsksForTheFilesInAFixedOrder) {
    const auto provider = std::make_shared<AskedNames>();
    // Set directly, without Init. Since nullopt does not stop the load, a single run shows all 25
    // names.
    Loader::Instance().fileProvider = provider;
    Loader::Instance().LoadAllConfigs();
    EXPECT_THAT(
        provider->asked,
        ElementsAre("ABOCRCFG", "ABNONESSENTIAL.txt", "GAMECFG", "DefaultPlayerSetting", "textConfig.txt", "SceneTmpl",
                    "MonsterTmpl", "SkillTmpl", "EquipTmpl", "ItemTmpl", "RoleLevelUp", "WorldLevel",
                    "CultivateAttribute", "EquipBestValue", "WeaponUpgrade", "SkillShow", "BuffTmpl", "NpcFunction",
                    "AutoUseItem", "RoleTitle", "PlayerGuide", "QuestTmpl", "Recharge", "EquipSet", "textFilter.txt"));
}

TEST_F(ConfigsLoaderTest, AFaultStopsTheLoadAtItsFile) {
    Loader& loader = Loader::Instance();
    // GAMECFG is asked for before textConfig.txt, so the wrong type in trade_tax must keep the
    // valid text file from being loaded.
    loader.Init(WriteArchive({{"GAMECFG.json", R"({"trade_tax": "ten"})"}, {"textConfig.txt", "OK:Fine\n"}}), "sum");
    EXPECT_THAT([&] { loader.LoadAllConfigs(); }, Raises(ErrorKind::Data, "trade_tax"));
    EXPECT_EQ(StringConfig::GetValue("OK"), std::nullopt);

    // EquipSet is the last table and textFilter.txt comes right after it, so "ogre" must stay
    // unmasked. The new archive has no GAMECFG.json, so the earlier fault does not recur.
    loader.Init(WriteArchive({{"EquipSet.json", R"({"data": 1})"}, {"textFilter.txt", "ogre"}}), "sum");
    EXPECT_THAT([&] { loader.LoadAllConfigs(); }, Raises(ErrorKind::Data, "EquipSet"));
    EXPECT_EQ(Filtered("ogre"), "ogre");
}

TEST_F(ConfigsLoaderTest, MissingFilesLeaveEverythingAsItWas) {
    Loader& loader = Loader::Instance();
    loader.Init(WriteArchive({}), "sum");
    loader.LoadAllConfigs();
    // 5 is the built-in default of trade_tax; a missing file is no error and does not touch it.
    EXPECT_EQ(GAMECFG::Instance().trade_tax, 5);
    EXPECT_TRUE(tables::ItemTmpl::IsConfigsEmpty());

    // The same holds for the resource provider while no bundle is open.
    loader.Init("", std::nullopt);
    loader.LoadAllConfigs();
    EXPECT_EQ(GAMECFG::Instance().trade_tax, 5);
}

}  // namespace
}  // namespace game
