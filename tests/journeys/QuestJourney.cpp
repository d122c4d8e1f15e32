#include <array>

#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/world/GameScene.h"
#include "journeys/support/Talk.h"

namespace journey {
namespace {

using game::Constants;

struct Quest {
    std::int32_t id = 0;
    std::string_view title;
};

/// The chain from the town through the woods into the crypt and back to the elder, and the herbalist's errand.
constexpr std::array kChain{
    Quest{1, "Welcome to Ashford"},   Quest{2, "Goblins at the Gate"},      Quest{3, "The Goblin Chief"},
    Quest{4, "Word from the Woods"},  Quest{5, "Bones Beneath the Chapel"}, Quest{6, "The Bone Priest"},
    Quest{7, "Herbs for Wenna"},
};

/// A quest's whole road, with its fights and journeys between maps, on the stepped clock and in real time.
constexpr Patience kQuestPatience{.frames = 64 * 60 * 12, .realTime = std::chrono::minutes(12)};

class QuestChain : public TalkJourney {
protected:
    /// Taps the quest in the panel, accepts it where the role has walked to, and hands it in where the role has
    /// gone by itself to do it.
    void PlayQuest(const Quest& quest) {
        TapQuest(quest.title);
        WaitUntil([] { return IsViewShown("NpcQuestDetailView"); }, "the NPC of " + std::string(quest.title),
                  kQuestPatience);
        WaitUntil([&] { return ViewSees("NpcQuestDetailView", quest.title); }, "the page of the quest");
        if (quest.id == kChain[1].id) {
            LetThePlaceSettle();
            Screenshot("quest");
        }
        TapInView("NpcQuestDetailView", "Accept");
        WaitUntil([&] { return QuestState(quest.id) != Constants::kQuestState_canAccept; },
                  "the quest " + std::string(quest.title) + " accepted");
        // From here the role goes about the quest by itself, and to the NPC that takes it back.
        if (quest.id == kChain[1].id) {
            WaitUntil([&] { return Kills(quest.id) >= 2 && !IsViewShown("NpcQuestDetailView"); },
                      "the first goblins slain", kQuestPatience);
            Screenshot("hud");
        }
        WaitUntil(
            [&] {
                return IsViewShown("NpcQuestDetailView") && ViewSees("NpcQuestDetailView", quest.title) &&
                       QuestState(quest.id) == Constants::kQuestState_canFinish;
            },
            "the role to do " + std::string(quest.title) + " and come to hand it in", kQuestPatience);
        TapInView("NpcQuestDetailView", "Hand in");
        WaitUntil([&] { return QuestState(quest.id) == Constants::kQuestState_completed; },
                  "the quest " + std::string(quest.title) + " handed in");
        WaitUntil([] { return !IsViewShown("NpcQuestDetailView"); }, "the quest's page to close");
    }

    static int Kills(std::int32_t questId) {
        const auto* progress = game::DataCache::Instance().TryGetQuestProgressData(questId);
        return progress ? progress->n16CreatureNum[0] : 0;
    }

    void WaitUntil(const std::function<bool()>& condition, std::string_view what, Patience patience = {}) {
        GetPlayer().WaitUntil(condition, what, patience);
    }
};

TEST_F(QuestChain, EachQuestIsTappedInThePanelAndTheRoleDoesItByItselfFromTheTownToTheCrypt) {
    EnterTownAs("Brann");
    for (const Quest& quest : kChain) PlayQuest(quest);
    EXPECT_EQ(Scene()->sceneMapId(), kTown) << "the herbalist stands in the town";
}

}  // namespace
}  // namespace journey
