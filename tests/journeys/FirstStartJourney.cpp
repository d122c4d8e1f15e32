#include <set>

#include "engine/scene/Node.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/state/GameStart.h"
#include "gameCore/views/login/CreatRoleView.h"
#include "journeys/support/Journey.h"

namespace journey {
namespace {

/// A journey that ends where the world would begin: the game's start is the world's to install, so here it only
/// notes the role that it is handed.
class ChoosingJourney : public Journey {
protected:
    void StartGame() {
        Journey::StartGame();
        game::GameStart::Install(engine::Unowned([this](const nolt::tagSimRole& role, bool isNew) {
            started.push_back(ChosenRole().value_or("?") + (isNew ? " (new)" : ""));
            EXPECT_EQ(role.dw_role_id, game::LoginDataCache::Instance().PlayerSimRoleData()->dw_role_id);
        }));
    }

    void TearDown() override {
        game::GameStart::Install({});
        Journey::TearDown();
    }

    /// As the updater's tip says it, or 0.
    double DownloadedMegabytes() {
        constexpr std::string_view kTip = "Downloading the game's content: ";
        for (const std::string& text : GetPlayer().ShownTexts()) {
            if (text.starts_with(kTip)) return std::atof(text.c_str() + kTip.size());
        }
        return 0;
    }

    /// The layers of the creation page's look for that class and sex.
    static std::set<std::string> PresetLook(std::int32_t prof, std::uint8_t sex) {
        constexpr std::size_t kShieldPosition = 5;
        const auto* page = FindShown("createPage")->GetComponent<game::CreatRoleView>();
        const game::RoleCreateAvatar* preset = page->GetAvatarShow(prof, sex);
        std::set<std::string> look;
        for (std::size_t position = 0; preset && position < preset->replacements.size(); ++position) {
            if (position != kShieldPosition && preset->replacements[position] != 0) {
                look.insert(std::to_string(preset->replacements[position]));
            }
        }
        return look;
    }

    std::vector<std::string> started;
};

TEST_F(ChoosingJourney, TheFirstStartDownloadsTheGameAndLeadsToAChosenRole) {
    StartGame();
    // The bundles are many megabytes, so the player is asked before they come, and then watches them come.
    WaitToSee("Download it now?");
    Tap("OK");
    WaitUntil([&] { return DownloadedMegabytes() >= 8; }, "a third of the download");
    Screenshot("updater");

    WaitToSee("Welcome to the Ember Coast!");
    CloseNotices();
    WaitForLoginScreen();
    Screenshot("login");

    Register("ayla", "amber-gate");
    Screenshot("servers");
    EnterServer("Ember Coast", "Ashford");

    // No role yet, so the creation page comes first, with the preview of the chosen class and sex.
    WaitUntil([&] { return GetPlayer().ReachableControl("Create") != nullptr; }, "the creation page");
    // Each class and sex shows the look of its own preset.
    const std::pair<const char*, std::uint8_t> sexes[] = {{"Female", 0}, {"Male", 1}};
    const char* const professions[] = {"Warrior", "Mage", "Taoist", "Assassin"};
    for (const auto& [sex, sexValue] : sexes) {
        Tap(sex);
        for (std::int32_t prof = 1; prof <= 4; ++prof) {
            Tap(professions[prof - 1]);
            const auto preset = PresetLook(prof, sexValue);
            EXPECT_FALSE(preset.empty()) << sex << ' ' << professions[prof - 1];
            WaitUntil([&] { return ShownLook("createFigure") == preset; },
                      std::string("the look of a ") + sex + ' ' + professions[prof - 1]);
        }
    }
    Tap("Female");
    Tap("Mage");
    WaitUntil([&] { return ShownLook("createFigure") == PresetLook(2, 0); }, "the look of a female mage");
    Screenshot("role-create");
    CreateRole("Ayla", "Mage", "Female");
    EXPECT_THAT(started, testing::ElementsAre("Ayla (new)"));
    EXPECT_EQ(game::LoginDataCache::Instance().PlayerSimRoleData()->eClassType, 2);

    // Back to the main panel and in again: the new role waits in its slot.
    Tap("Back");
    Tap("Back");
    Tap("Enter");
    WaitToSee("Ayla");
    Tap("Ayla");
    // A new role wears its armour, its weapon and its hair.
    WaitUntil([&] { return ShownLook("selectFigure").size() == 3; }, "the figure of the role");
    Screenshot("role-select");
    Tap("Enter the world");
    WaitUntil([&] { return started.size() == 2; }, "the chosen role to be handed to the game");
    EXPECT_EQ(started.back(), "Ayla");
}

}  // namespace
}  // namespace journey
