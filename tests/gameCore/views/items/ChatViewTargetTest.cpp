/*
 * Checks which player the chat window takes as the target for private chat, and the text of the
 * link that says where the player stands. The fixture builds a small interface root around one
 * ChatView inside a combat world, and each test brings the player in through EnterScene. The
 * scene's player and that player's current target feed the view, and the tests read the result
 * from its chat target or its input line.
 */
#include <cmath>
#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/CombatFixture.h"
#include "gameCore/app/Constants.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/world/GameScene.h"

namespace game::test {
namespace {

/// The chat window with its send channels and line, in the world of the player's map.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views" } }],
  "children": [
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "ChatView", "rect": { "sizeDelta": [600, 600] },
          "components": [{ "component": "ChatView", "fields": { "contentInput": "$input", "channelSelect": "$channel" } }],
          "children": [
            { "id": "channel", "rect": { "sizeDelta": [100, 44] }, "components": [{ "component": "Image" },
              { "component": "Dropdown", "fields": {
                "options": ["Horn", "World", "Guild", "Team", "Private", "Nearby"], "onValueChanged": "OnChannelSelectChanged" } }] },
            { "id": "input", "rect": { "sizeDelta": [400, 44] }, "components": [{ "component": "Image" }, { "component": "InputField" }],
              "children": [{ "rect": {}, "components": [{ "component": "FieldLabel" }] }] }
          ] }
      ] }
  ]
})";

// Both numbers are positions in the drop-down's options in kRoot, counted from 0, so a change of
// order there has to be repeated here.
constexpr int kPrivateEntry = 4;
constexpr int kNearbyEntry = 5;

class ChatViewTargetTest : public CombatFixture {
protected:
    ChatViewTargetTest() {
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        // The view belongs to the GameUI instance, so it can be looked up once that exists and
        // must not be used after the destructor has destroyed it.
        view = GameUI::Instance()->FindView<ChatView>(ChatView::kName);
    }
    ~ChatViewTargetTest() override { GameUI::DestoryInstance(); }

    /// The player at a cell of the map, as the scene's own.
    CPlayerEntity& EnterScene() {
        CPlayerEntity& entered = Enter(CenterOf(10, 20));
        scene->SetPlayerActor(&entered);
        return entered;
    }

    void ChooseChannel(int entry) const { view->mChannelSelect->SetValue(entry); }

    ChatView* view = nullptr;
};

TEST_F(ChatViewTargetTest, ThePrivateChannelTakesTheTargetedPlayerWhenNoTargetIsSet) {
    auto& player = EnterScene();
    auto& wolf = AddCreature(20, kWolf, player.Position() + engine::Vec2(1, 0));
    auto& ayla = AddRole(2, player.Position() + engine::Vec2(1, 0));
    auto& bran = AddRole(3, player.Position() + engine::Vec2(2, 0));

    // A creature is nobody to talk to.
    player.SetCurrentTarget(&wolf, false);
    ChooseChannel(kPrivateEntry);
    EXPECT_EQ(view->ChatTarget(), 0);

    // Choosing Private again has to be a real change of channel, so the test goes to Nearby and
    // back before each new check.
    ChooseChannel(kNearbyEntry);
    player.SetCurrentTarget(&ayla, false);
    ChooseChannel(kPrivateEntry);
    EXPECT_EQ(view->ChatTarget(), 2);
    // A target once set stays while the player looks at someone else.
    ChooseChannel(kNearbyEntry);
    player.SetCurrentTarget(&bran, false);
    ChooseChannel(kPrivateEntry);
    EXPECT_EQ(view->ChatTarget(), 2);
}

TEST_F(ChatViewTargetTest, ThePositionLinkNamesTheMapAndThePlayersWholeUnits) {
    // This has to run before EnterScene, while the scene still has no player.
    EXPECT_EQ(ChatView::GetCurrentPlayerPositionInfo(), "") << "no player yet";
    auto& player = EnterScene();
    const engine::Vec2 at = player.Position();
    // Truncation goes toward zero, so 10.5 would give 10 and -10.5 would give -10, and the int
    // prints without decimals.
    const auto x = std::to_string(static_cast<int>(std::trunc(at.x)));
    const auto y = std::to_string(static_cast<int>(std::trunc(at.y)));
    // The name stays empty when the map has no template, so the expected link can be built in both
    // cases.
    const std::string name = GameScene::Current()->sceneTmpl() ? GameScene::Current()->sceneTmpl()->name : "";
    const std::string link = "<link=pos:" + std::to_string(scene->sceneMapId()) + "-" + x + "," + y +
                             "><color=green>[前往" + name + "(" + x + "," + y + ")]</color></link>";
    EXPECT_EQ(ChatView::GetCurrentPlayerPositionInfo(), link);
    view->SendCurrentPlayerPosition();
    EXPECT_EQ(view->mContentInput->Text(), link);
}

}  // namespace
}  // namespace game::test
