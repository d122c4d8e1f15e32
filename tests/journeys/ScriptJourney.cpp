#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameCore/app/ConfigFileUnpack.h"
#include "journeys/support/Talk.h"
#include "packer/ConfigArchive.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Utils.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kModuleEntry = "DAVOHotFix.dll";
constexpr std::string_view kHallOfFame = "HallOfFameView";
constexpr std::int32_t kMinorHealing = 1001;
constexpr std::int32_t kGoblinEar = 1502;

fs::path ConfigurationIn(const fs::path& files) {
    return files / "davo_reks" / "1.0.1";
}

/// The module that the packer made from content/scripts.
std::string PackedModule() {
    const game::ConfigFileUnpack archive(ConfigurationIn(Journey::FilesFolder()) / "config.bin");
    return archive.TryGetFileText(kModuleEntry).value();
}

/// Writes the served configuration archive again with the module's entry replaced, or without one when `module` is
/// empty, and then its checksum, as the packer does: the game sees a new configuration at its next start.
void ServeModule(const fs::path& files, std::optional<std::string_view> module) {
    const fs::path folder = ConfigurationIn(files);
    const game::ConfigFileUnpack served(folder / "config.bin");
    std::vector<packer::ArchiveEntry> entries;
    for (const std::string& name : served.GetFileList()) {
        if (name != kModuleEntry) entries.push_back({name, served.TryGetFileBytes(name).value(), {}});
    }
    if (module) entries.push_back({std::string(kModuleEntry), sulo::Bytes(module->begin(), module->end()), {}});
    const sulo::Bytes archive = packer::MakeArchive(entries);
    sulo::WriteFile(folder / "config.bin", archive);
    sulo::WriteFile(folder / "config.md5", sulo::AsBytes(sulo::Utils::CalculateMD5(archive)));
}

/// The text with its first `from` replaced; fails when there is none.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw JourneyFailure("The module holds no \"" + std::string(from) + '"');
    return text.replace(at, from.size(), to);
}

/// "File.lua:N", where N is the line of the file in the module that holds the text.
std::string PlaceOf(std::string_view module, std::string_view file, std::string_view text) {
    const std::string start = "--@file " + std::string(file) + "\n";
    const std::size_t fileAt = module.find(start);
    const std::size_t textAt = module.find(text, fileAt);
    if (fileAt == std::string_view::npos || textAt == std::string_view::npos) {
        throw JourneyFailure("The module's " + std::string(file) + " holds no \"" + std::string(text) + '"');
    }
    const auto lines = std::count(module.begin() + static_cast<std::ptrdiff_t>(fileAt + start.size()),
                                  module.begin() + static_cast<std::ptrdiff_t>(textAt), '\n');
    return sulo::Format("{0}:{1}", file, lines + 1);
}

/// Every entry that the client calls raises an error, each with its name, from the line of Fails. OnNetDispatch hears
/// the role's list of open quests, which comes at every entry to the world and which the client hands on. The NPC
/// function opens the hall of fame first, whose class fails to make its instance.
constexpr std::string_view kFailingModule = R"(--@file Hooks.lua
local Main = class("DAVOHotFix.Main")
local function Fails(cls, name)
    cls[name] = function(...) error(name .. " fails") end
end
for _, name in ipairs({ "OnLoaded", "OnNetDispatch", "OnGameUILoaded", "OnBeforeGameSceneLoad",
    "OnAfterGameSceneLoad", "OnGameSceneUpdated", "OnMoneyChange", "OnItemNumChanged", "OnItemNewAdded",
    "OnItemPositionChangeExtend", "OnAddSkill", "OnRemoveSkill", "OnUpdateSkill", "OnMasterBreakResult",
    "OnMarrySuccess", "OnQuestCompleted", "ExchangeAddItemToDest", "KickBrotherRole", "SendExchangeRequest",
    "TellTale" }) do
    Fails(Main, name)
end
local failAfterLoad = Main.OnAfterGameSceneLoad
function Main.OnAfterGameSceneLoad(...)
    GameScene.Current().invokeHotFixOnGameSceneUpdatedInterval = 1
    failAfterLoad(...)
end
Fails(class("DAVOHotFix.equip.EquipLevelUpView"), "TakeUpgradeEquip")
local Guilds = class("DAVOHotFix.guild.GuildMgr")
Fails(Guilds, "SendInviteJoinGuild")
Fails(Guilds, "SendJoinGuildRecruit")
HotFix.Current():AddDispatchPacket(HotDataObject.TypeCodeOf("NET_SIS_get_role_init_state_incomplete_quest"))

function Main.OpenHallOfFame(param)
    GameUI.Instance():OpenView("HallOfFameView")
    error("OpenHallOfFame fails")
end
Fails(class("DAVOHotFix.fame.HallOfFameView"), "ctor")
)";

class ScriptJourney : public TalkJourney {
protected:
    void SetUp() override {
        mFiles = ServeOwnFiles();
        TalkJourney::SetUp();
    }

    /// Talks to the elder, taps her hall of fame, and waits for the view and the server's roles in it.
    void OpenHallOfFame() {
        TalkTo("Elder Maren");
        TapInView("NpcDialogView", "Hall of fame");
        WaitUntil([] { return IsViewShown(kHallOfFame); }, "the hall of fame");
    }

    /// The level that the hall of fame's row of the role shows; empty while it has no such row.
    static std::string LevelShownFor(std::string_view role) {
        engine::Node* view = OpenView(kHallOfFame);
        engine::Node* name =
            view ? view->FindInSubtree(engine::Hidden::Skip,
                                       [&](engine::Node& node) {
                                           const auto* label = node.GetComponent<engine::Label>();
                                           return node.Name() == "name" && label && label->Text() == role;
                                       })
                 : nullptr;
        engine::Node* level = name ? name->Parent()->Find("level") : nullptr;
        const auto* label = level ? level->GetComponent<engine::Label>() : nullptr;
        return label ? label->Text() : std::string();
    }

    /// Back in the world with the role, at a start after the first.
    void EnterTownAgain(const std::string& role) {
        mRole = role;
        StartGame();
        CloseNotices();
        WaitForLoginScreen();
        Tap("Sign in");
        EnterServer("Ember Coast", "Ashford");
        Tap(role);
        Tap("Enter the world");
        WaitForMap(kTown);
    }

    /// The download tree that the servers serve.
    fs::path mFiles;
};

TEST_F(ScriptJourney, TheHallOfFameListsTheRealmsRolesAndTellsOneOnATap) {
    StartSecondPlayer([&] {
        EnterTownAs("Brom", "Mage");
        Command("level 9");
        Signal("brom");
    });
    EnterTownAs("Ayla");
    Command("level 4");
    WaitForSignal("brom");

    OpenHallOfFame();
    WaitUntil([] { return ViewSees(kHallOfFame, "Brom") && ViewSees(kHallOfFame, "Ayla"); }, "both roles listed");
    WaitUntil([] { return ViewSees(kHallOfFame, "As of"); }, "the time of the list");
    LetThePlaceSettle();
    TapInView(kHallOfFame, "Brom");
    WaitToSee("No. 1: Brom, level 9");
    Screenshot("script-view");

    // The refresh asks again, and the rows come back with the player's new level.
    EXPECT_EQ(LevelShownFor("Ayla"), "4");
    Command("level 5");
    TapInView(kHallOfFame, "Refresh");
    WaitUntil([&] { return LevelShownFor("Ayla") == "5"; }, "the list asked again");
    TapInView(kHallOfFame, "Ayla");
    WaitToSee("No. 2: Ayla, level 5");
    CloseWindowOf(std::string(kHallOfFame));
    WaitForSecondPlayer();
}

TEST_F(ScriptJourney, AChangedModuleArrivesAtTheNextStartWithoutANewBuild) {
    EarlierStart([&] {
        EnterTownAs("Cara");
        OpenHallOfFame();
        WaitUntil([] { return ViewSees(kHallOfFame, "As of"); }, "the list as packed");
    });

    ServeModule(mFiles, Replaced(PackedModule(), "\"As of \"", "\"Standings as of \""));
    EnterTownAgain("Cara");
    OpenHallOfFame();
    WaitUntil([] { return ViewSees(kHallOfFame, "Standings as of"); }, "the list as the new module tells it");
}

/// A module that the game must be played without, and the errors that it leaves in the log.
struct BrokenModule {
    std::string_view name;
    std::function<std::optional<std::string>()> module;
    /// Whether the elder's function opens the hall, which then stays an empty shell.
    bool opensTheHall;
    std::function<std::vector<std::string>(std::string_view module)> errors;
};

class WithABrokenModule : public ScriptJourney, public testing::WithParamInterface<BrokenModule> {};

TEST_P(WithABrokenModule, TheGameIsPlayedInFull) {
    const std::optional<std::string> module = GetParam().module();
    ServeModule(mFiles, module);
    for (std::string& error : GetParam().errors(module.value_or(""))) ExpectError(std::move(error));

    EnterTownAs("Dunn");
    OpenBag();
    DoubleTapCell(kBag, SerialOf(kBag, kMinorHealing));
    WaitUntil([] { return CountOf(kBag, kMinorHealing) == 9; }, "a potion drunk");
    CloseWindowOf("BagView");

    // The elder's function calls into the module: the hall opens as an empty shell or not at all.
    TalkTo("Elder Maren");
    TapInView("NpcDialogView", "Hall of fame");
    if (GetParam().opensTheHall) {
        WaitUntil([] { return IsViewShown(kHallOfFame); }, "the hall's empty shell");
        EXPECT_EQ(LevelShownFor("Dunn"), "");
        CloseWindowOf(std::string(kHallOfFame));
    } else {
        RunSeconds(1);
        EXPECT_FALSE(IsViewShown(kHallOfFame));
    }
    CloseWindowOf("NpcDialogView");

    WalkThroughGateTo(kField);
    const std::int64_t silver = Silver();
    KillWithBaseAttack(Summon(kGoblin));
    PickUpLoot();
    WaitUntil([&] { return CountInBag(kGoblinEar) >= 1 && Silver() > silver; }, "the ear in the bag and the coins");
}

INSTANTIATE_TEST_SUITE_P(
    Journey, WithABrokenModule,
    testing::Values(
        BrokenModule{"None", [] { return std::nullopt; }, false,
                     [](std::string_view) { return std::vector<std::string>{"LoadHotFixAssembly dll failed!"}; }},
        // A file that does not parse takes the whole module with it.
        BrokenModule{"NotParsing",
                     [] {
                         return Replaced(PackedModule(), "function HallOfFameView:OnDisable()",
                                         "function HallOfFameView:OnDisable() then");
                     },
                     false,
                     [](std::string_view module) {
                         return std::vector<std::string>{
                             "LoadHotFixAssembly: the module did not load, and the game goes on without it: " +
                             PlaceOf(module, "HallOfFameView.lua", "function HallOfFameView:OnDisable()")};
                     }},
        BrokenModule{
            "FailingEveryHook", [] { return std::string(kFailingModule); }, true,
            [](std::string_view module) {
                const std::string line = PlaceOf(module, "Hooks.lua", "error(name");
                // Every hook that fails is expected, and these are sure to be called on the way.
                std::vector<std::string> errors{line};
                for (const std::string_view hook :
                     {"OnLoaded", "OnNetDispatch", "OnGameUILoaded", "OnBeforeGameSceneLoad", "OnAfterGameSceneLoad",
                      "OnGameSceneUpdated", "OnMoneyChange", "OnItemNumChanged", "OnItemNewAdded", "ctor"}) {
                    errors.push_back(sulo::Format("{0}: {1} fails", line, hook));
                }
                errors.push_back(PlaceOf(module, "Hooks.lua", "error(\"OpenHallOfFame") + ": OpenHallOfFame fails");
                return errors;
            }}),
    [](const auto& tried) { return std::string(tried.param.name); });

}  // namespace
}  // namespace journey
