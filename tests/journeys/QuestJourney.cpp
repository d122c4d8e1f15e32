#include <array>

#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/world/GameScene.h"
#include "journeys/support/Talk.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

using game::Constants;

struct Quest {
    std::int32_t id = 0;
    std::string_view title;
    /// A reward that only the hand-in gives, or 0.
    std::int32_t reward = 0;
};

constexpr std::int32_t kGoldRing = 9'400'002;
constexpr std::int32_t kJadeAmulet = 9'400'101;

/// The chain from the town through the woods into the crypt and back to the elder, and the herbalist's errand.
constexpr std::array kChain{
    Quest{1, "Welcome to Ashford"},  Quest{2, "Goblins at the Gate"},      Quest{3, "The Goblin Chief", kGoldRing},
    Quest{4, "Word from the Woods"}, Quest{5, "Bones Beneath the Chapel"}, Quest{6, "The Bone Priest", kJadeAmulet},
    Quest{7, "Herbs for Wenna"},
};

/// A player reads the quest's page before tapping its button. The page opens as the role arrives, a moment before
/// the servers hear where the role stopped, and they take a quest only from the role that stands by its NPC.
constexpr double kReading = 1;
/// How long after a tap the answer's tip shows.
constexpr int kTipFrames = 30;
constexpr std::string_view kWord = "Five goblins, coming up!";
/// A quest's whole road, with its fights and journeys between maps, in minutes of the stepped clock; the servers'
/// answers along it take real time on a busy machine.
constexpr Patience kQuestPatience{.frames = 64 * 60 * 5};

/// A new role of a class, which the chain takes from level 1 to its end on what the quests give and the fights bring.
struct Hero {
    std::string_view role;
    std::string_view profession;
};

class QuestChain : public TalkJourney, public testing::WithParamInterface<Hero> {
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
        RunSeconds(kReading);
        TapInView("NpcQuestDetailView", "Accept");
        WaitUntil([&] { return QuestState(quest.id) != Constants::kQuestState_canAccept; },
                  "the quest " + std::string(quest.title) + " accepted");
        // From here the role goes about the quest by itself, and to the NPC that takes it back.
        // The player has a word for those nearby on arriving in the woods, which leaves the quest going on.
        if (quest.id == kChain[1].id) {
            WaitForMap(kField);
            OpenChat();
            ChooseChannel("Nearby");
            WriteLine(kWord);
            SendLine();
            CloseWindowOf("ChatView");
            WaitUntil([&] { return Kills(quest.id) >= 2 && !IsViewShown("NpcQuestDetailView") && StripSees(kWord); },
                      "the first goblins slain", kQuestPatience);
            Screenshot("hud");
        }
        WaitUntil(
            [&] {
                return IsViewShown("NpcQuestDetailView") && ViewSees("NpcQuestDetailView", quest.title) &&
                       QuestState(quest.id) == Constants::kQuestState_canFinish;
            },
            "the role to do " + std::string(quest.title) + " and come to hand it in", kQuestPatience);
        RunSeconds(kReading);
        // Counted before the tap: the servers' answer may come within the frames of the tap itself.
        const std::int32_t rewardsBefore = quest.reward != 0 ? CountInBag(quest.reward) : 0;
        TapInView("NpcQuestDetailView", "Hand in");
        // A refusal says why in a tip, which is gone by the time the wait gives up, so the failure quotes the screen
        // of a moment after the tap, and tells where each side holds the role to be.
        const engine::Vec2 at = MyPosition();
        const std::string where = Command("where");
        RunFrames(kTipFrames);
        const std::string whereLater = Command("where");
        std::string shown;
        for (const auto& text : GetPlayer().ShownTexts()) shown += " \"" + text + '"';
        WaitUntil(
            [&] { return QuestState(quest.id) == Constants::kQuestState_completed; },
            sulo::Format("the quest {0} handed in at ({1}, {2}), where the servers say {3} and then {5}; the screen "
                         "showed{4}",
                         quest.title, at.x, at.y, where, shown, whereLater));
        WaitUntil([] { return !IsViewShown("NpcQuestDetailView"); }, "the quest's page to close");
        if (quest.reward != 0) {
            WaitUntil([&] { return CountInBag(quest.reward) == rewardsBefore + 1; },
                      "the reward of " + std::string(quest.title));
        }
    }

    static int Kills(std::int32_t questId) {
        const auto* progress = game::DataCache::Instance().TryGetQuestProgressData(questId);
        return progress ? progress->n16CreatureNum[0] : 0;
    }

    void WaitUntil(const std::function<bool()>& condition, std::string_view what, Patience patience = {}) {
        GetPlayer().WaitUntil(condition, what, patience);
    }
};

TEST_P(QuestChain, EachQuestIsTappedInThePanelAndTheRoleDoesItByItselfFromTheTownToTheCrypt) {
    EnterTownAs(GetParam().role, GetParam().profession);
    for (const Quest& quest : kChain) PlayQuest(quest);
    EXPECT_EQ(Scene()->sceneMapId(), kTown) << "the herbalist stands in the town";
}

INSTANTIATE_TEST_SUITE_P(Journey, QuestChain,
                         testing::Values(Hero{"Brann", "Warrior"}, Hero{"Isolde", "Mage"}, Hero{"Oswin", "Taoist"},
                                         Hero{"Kestrel", "Assassin"}),
                         [](const auto& hero) { return std::string(hero.param.profession); });

}  // namespace
}  // namespace journey
