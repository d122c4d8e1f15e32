#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/state/GameStart.h"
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

    /// Until the preview of that name shows a figure.
    void WaitForFigure(std::string_view preview) {
        WaitUntil(
            [&] {
                engine::Node* node = nullptr;
                for (const auto& root : engine::World::Instance().CurrentScene().Roots()) {
                    node =
                        root->FindInSubtree(engine::Hidden::Skip, [&](engine::Node& n) { return n.Name() == preview; });
                    if (node) break;
                }
                std::vector<engine::SpriteRenderer*> layers;
                if (node) node->GetComponentsInChildren(layers, engine::Hidden::Skip);
                return !layers.empty() && std::ranges::all_of(layers, [](const engine::SpriteRenderer* layer) {
                    return layer->IsActive() && layer->GetSprite();
                });
            },
            "the figure in " + std::string(preview));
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
    for (const char* sex : {"Female", "Male"}) {
        Tap(sex);
        for (const char* prof : {"Warrior", "Mage", "Taoist", "Assassin"}) {
            Tap(prof);
            RunSeconds(0.5);
        }
    }
    Tap("Female");
    Tap("Mage");
    WaitForFigure("createFigure");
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
    WaitForFigure("selectFigure");
    Screenshot("role-select");
    Tap("Enter the world");
    WaitUntil([&] { return started.size() == 2; }, "the chosen role to be handed to the game");
    EXPECT_EQ(started.back(), "Ayla");
}

}  // namespace
}  // namespace journey
