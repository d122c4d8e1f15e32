/*
 * Checks how the manager opens, loads and closes confirm boxes by name. Opening first runs the
 * caller's preparing callback, which may refuse, and shows the manager's node along with the box;
 * closing the last box hides that node again. A box that is not there yet is loaded over several
 * frames. The recording boxes and the callbacks write to one shared journal, so most tests compare
 * the order of events with it.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameCore/ui/GameConfirmBoxManager.h"
#include "gameCore/ui/GameCostConfirmBox.h"
#include "gameCore/ui/GameUIFixture.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A point of the screen that no box covers.
constexpr engine::Vec2 kOutside(900, 200);

class GameConfirmBoxManagerTest : public GameUIFixture {
protected:
    GameConfirmBoxManager& boxes = *root.confirmBoxManager;

    RecordingBox& Box(std::string_view name) { return Get<RecordingBox>(std::string("Canvas/boxes/") += name); }
    bool ManagerShows() const { return Shows("Canvas/boxes"); }

    /// A preparing callback that writes down the box and answers `allow`.
    GameConfirmBoxManager::BeforeOpen Prepare(std::string tag, bool allow = true) {
        // The tag and the answer are captured by value, because a box that has to be loaded calls
        // back frames later, when the arguments of Prepare are gone.
        return engine::Unowned([tag, allow](GameConfirmBox& box) {
            Journal().push_back(tag + " prepares " + box.GetNode().Name());
            return allow;
        });
    }
};

// Y is opened before X, yet X closes first: the order is that of the manager's boxes and not that
// of opening.
TEST_F(GameConfirmBoxManagerTest, EachTapOutsideClosesTheFirstShownBoxThatAllowsItAndTheLastHidesTheManager) {
    root.OpenConfirmBox("Y");
    root.OpenConfirmBox("X");
    EXPECT_TRUE(ManagerShows());

    Tap(kOutside);
    EXPECT_THAT(Journal(), ElementsAre("X closed"));
    EXPECT_TRUE(ManagerShows());
    Tap(kOutside);
    EXPECT_THAT(Journal(), ElementsAre("X closed", "Y closed"));
    EXPECT_FALSE(ManagerShows());
}

TEST_F(GameConfirmBoxManagerTest, ABoxThatMayNotCloseFromOutsideStaysAndStillBlocksInput) {
    Box("X").closeOnClickOutArea = false;
    root.OpenConfirmBox("X");
    root.OpenConfirmBox("Y");
    Tap(kOutside);
    // The second tap finds only X, which refuses, so nothing more may close.
    Tap(kOutside);
    EXPECT_THAT(Journal(), ElementsAre("Y closed"));
    EXPECT_TRUE(Shows("Canvas/boxes/X"));
    // The hit lands on the manager's own node, which keeps the tap from whatever lies below while
    // a box is shown.
    EXPECT_EQ(toolkit.HitAt(kOutside), &Find("Canvas/boxes"));
}

TEST_F(GameConfirmBoxManagerTest, CloseAllRunsEveryBoxsClosingAndHidesTheManager) {
    // This test opens no box itself, and still the closing of both is expected.
    boxes.CloseAll();
    EXPECT_THAT(Journal(), ElementsAre("X closed", "Y closed"));
    EXPECT_FALSE(ManagerShows());
}

TEST_F(GameConfirmBoxManagerTest, TheCallbackPreparesEveryOpeningAndMayKeepTheBoxClosed) {
    root.OpenConfirmBox("x", Prepare("first"));
    // The name is matched without regard to case, so this is the box just opened. It is already
    // shown, but the callback runs again, which lets a new caller replace its content.
    root.OpenConfirmBox("X", Prepare("again"));
    root.OpenConfirmBox("Y", Prepare("refusing", false));
    EXPECT_THAT(Journal(), ElementsAre("first prepares X", "again prepares X", "refusing prepares Y"));
    EXPECT_TRUE(Shows("Canvas/boxes/X"));
    EXPECT_FALSE(Shows("Canvas/boxes/Y"));
    // X and Y are both of this type; the search by type returns the first.
    EXPECT_EQ(boxes.GetConfirmBox<RecordingBox>(), &Box("X"));
    EXPECT_EQ(root.GetConfirmBox<GameCostConfirmBox>(), nullptr);
}

TEST_F(GameConfirmBoxManagerTest, AMissingBoxIsLoadedOnceAndOnlyTheFirstRequestsCallbackRuns) {
    root.OpenConfirmBox("LoadedBox", Prepare("first"));
    // The first request is still loading, so this one neither starts a second load nor replaces
    // the waiting callback.
    root.OpenConfirmBox("LoadedBox", Prepare("second"));
    EXPECT_EQ(boxes.GetConfirmBox("LoadedBox"), nullptr);
    Frames(4);
    EXPECT_THAT(Journal(), ElementsAre("first prepares LoadedBox"));
    GameConfirmBox* loaded = boxes.GetConfirmBox("loadedbox");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsShown());
    EXPECT_EQ(&loaded->GetNode(), &Find("Canvas/boxes/LoadedBox"));
    // Two boxes from the fixture and a single loaded one.
    EXPECT_EQ(Find("Canvas/boxes").ChildCount(), 3U);
    EXPECT_TRUE(ManagerShows());
}

TEST_F(GameConfirmBoxManagerTest, ATemplateWithoutABoxIsLoggedAndNeverMadeAndABadNameLoadsNothing) {
    root.OpenConfirmBox("PlainView", Prepare("never"));
    // A name with path parts is dropped without a log entry, which is why only the error about
    // PlainView is expected. The template it points towards must not be loaded either.
    root.OpenConfirmBox("../loadedbox");
    Frames(4);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("PlainView has no GameConfirmBox")));
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_EQ(boxes.GetConfirmBox("LoadedBox"), nullptr);
    EXPECT_EQ(Find("Canvas/boxes").ChildCount(), 2U);
}

TEST_F(GameConfirmBoxManagerTest, TheCostBoxAnswersWithItsSwitchAndTheCallersContentAndCloses) {
    const engine::Template costBox("GameCostConfirmBox", R"({
      "rect": {}, "shown": false,
      "components": [{ "component": "GameCostConfirmBox", "fields": { "showText": "$text", "noRemind": "$switch" } }],
      "children": [
        { "id": "text", "name": "text", "rect": {}, "components": [{ "component": "Label" }] },
        { "id": "switch", "name": "switch", "rect": {}, "components": [{ "component": "Toggle" }] }
      ]
    })");
    costBox.Instantiate(&Find("Canvas/boxes"));
    // The box was put under the node directly and not loaded by the manager, so the list has to be
    // rebuilt before the box can be found by name or type.
    boxes.RefreshBoxList();
    std::vector<std::string> answers;
    // The content is copied into the callback, while the answers are held by reference and must
    // outlive the box's last answer.
    const auto ask = [&](std::string content) {
        root.OpenConfirmBox(
            GameCostConfirmBox::kName, engine::Unowned([&answers, content](GameConfirmBox& box) {
                auto& cost = dynamic_cast<GameCostConfirmBox&>(box);
                // The content travels as std::any and is cast back to std::string in the answer,
                // so it has to be passed as exactly that type; a string literal would make the
                // cast throw.
                cost.Init("Pay 5 yuanbao?", content,
                          engine::Unowned([&answers](std::uint8_t result, bool noRemind, const std::any& said) {
                              answers.push_back(std::to_string(result) + (noRemind ? " quiet " : " ") +
                                                std::any_cast<std::string>(said));
                          }));
                return true;
            }));
    };
    auto* cost = root.GetConfirmBox<GameCostConfirmBox>();
    ASSERT_NE(cost, nullptr);

    ask("world");
    // The box already exists, so its callback has run within the call and the text is there
    // without a frame.
    EXPECT_EQ(Get<engine::Label>("Canvas/boxes/GameCostConfirmBox/text").Text(), "Pay 5 yuanbao?");
    // Only the first answer may be quiet. The second opening expects the switch to be off again,
    // although nothing here turns it off.
    Get<engine::Toggle>("Canvas/boxes/GameCostConfirmBox/switch").SetOn(true);
    cost->OnOkClicked();
    EXPECT_FALSE(cost->IsShown());
    ask("horn");
    cost->OnCancelClicked();
    // OK answers 1 and cancel 0, and both hand back the content of their own opening.
    EXPECT_THAT(answers, ElementsAre("1 quiet world", "0 quiet horn"));
    EXPECT_FALSE(ManagerShows());
}

}  // namespace
}  // namespace game::test
