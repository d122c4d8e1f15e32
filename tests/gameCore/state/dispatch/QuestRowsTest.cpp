/*
 * Checks how quest and journey messages change the quest data and who hears of it: the player
 * through tips and effects, the script, and the quest listeners. The fixture loads two quests, of
 * which only the second runs by itself, and fills both quest lists with nothing, so that each test
 * starts with loaded but empty data. Of the messages sent here only an accept is taken by its row;
 * the others change the model and are still left to further listeners.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "gameConfigs/QuestTmpl.h"
#include "gameCore/actors/logic/AutoQuest.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/ModelFixture.h"
#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameCore/support/ShownTips.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/world/MapChange.h"

namespace game {
namespace {

using data::config::QuestTmpl;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int16_t kHunt = 1;
constexpr std::int16_t kAuto = 2;
constexpr std::int32_t kAccepted = 8894;
constexpr std::int32_t kCompleted = 8895;
constexpr std::int32_t kRefused = 4;

/// Hears whether the automatic quest runs when the accept is told.
class AcceptWatch final : public engine::Object, public DataCache::QuestListener {
public:
    void OnQuestDataInited() override {}
    void OnQuestCompleted(std::int16_t /*questId*/) override {}
    void OnQuestProgressChanged(std::int16_t /*questId*/) override {}
    // Looks at the player at the moment of the call, so the text shows whether the automatic quest
    // was started before or after the listeners were told.
    void OnQuestAccept(std::int16_t questId) override {
        const CPlayerEntity* player = GameScene::Current()->playerActor();
        heard.push_back(sulo::Format("accept {0}, {1}", questId, player->IsInAutoQuest() ? "running" : "not running"));
    }
    void OnQuestDeleted(std::int16_t /*questId*/) override {}
    void OnQuestPlayerRoleLevelChanged() override {}

    std::vector<std::string> heard;
};

class QuestRowsTest : public test::RowsFixture {
protected:
    QuestRowsTest() {
        QuestTmpl::ClearConfigs();
        QuestTmpl::AddConfigsByJson(R"({"data": [{"id": 1}, {"id": 2, "autoStart": 1}]})");
        StringConfig::SetValue("E_Quest_4", "Not now");
        StringConfig::SetValue("E_Dak_2", "No money for the journey");
        HotFix::SetHotFixCreator([this] { return engine::Ref<HotFix::IHotFixImpl>(&script); });
        DataCache& model = DataCache::Instance();
        model.AddQuestListener(&watch);
        // Asking comes before the lists are filled in below, as it would in play. The requests
        // stay unread in the channel, where the last test finds them.
        model.TryRequestPlayerQuestList();
        model.InitPlayerQuestCompleteList({});
        model.InitPlayerQuestList({});
    }
    ~QuestRowsTest() override {
        // The creator captures this fixture, so it is unset here, while the script member still
        // exists.
        HotFix::SetHotFixCreator(nullptr);
        StringConfig::SetValue("E_Quest_4", std::nullopt);
        StringConfig::SetValue("E_Dak_2", std::nullopt);
        QuestTmpl::ClearConfigs();
    }

    /// How many effects of that id were played.
    static int EffectsOnPlayer(std::int32_t effectId) {
        const GameEffectManager& effects = GameEffectManager::Instance();
        int count = 0;
        // A slot counts by its effect id alone, whether or not the effect still plays. The count
        // does not look at whom the effect belongs to, so an effect of the same id on another unit
        // would be included.
        for (std::size_t i = 0; i < effects.SlotCount(); ++i) {
            const GameEffect& slot = effects.Slot(i);
            count += slot.effectId == effectId ? 1 : 0;
        }
        return count;
    }

    test::ModelScript script;
    AcceptWatch watch;
    ::test::ShownTips tips;
};

TEST_F(QuestRowsTest, OnlyAGrantedAcceptOrHandInIsCelebratedAndOnlyAHandInIsToldToTheScript) {
    EXPECT_TRUE(Receive(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kHunt, .dw_error_code = kRefused}));
    // Refused or granted, a hand-in is left to further listeners, while an accept is taken.
    EXPECT_FALSE(Receive(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kHunt, .dw_error_code = kRefused}));
    EXPECT_THAT(tips.Take(), ElementsAre("Not now", "Not now"));
    EXPECT_EQ(EffectsOnPlayer(kAccepted), 0);
    EXPECT_EQ(EffectsOnPlayer(kCompleted), 0);
    EXPECT_THAT(script.calls, IsEmpty());

    EXPECT_TRUE(Receive(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kHunt}));
    EXPECT_EQ(EffectsOnPlayer(kAccepted), 1);
    EXPECT_FALSE(Receive(nolt::quest::NET_SIS_complete_quest{.u16QuestID = kHunt}));
    EXPECT_EQ(EffectsOnPlayer(kCompleted), 1);
    EXPECT_THAT(script.calls, ElementsAre("OnQuestCompleted 1"));
    EXPECT_EQ(DataCache::Instance().GetQuestState(kHunt), Constants::kQuestState_completed);
    EXPECT_THAT(tips.Take(), IsEmpty());
}

TEST_F(QuestRowsTest, TheListsKillsDeletionsAndJourneysAreLeftToTheScriptToo) {
    // Quest 2 counts as completed from here on, which the deletion below undoes: it can be
    // accepted again.
    EXPECT_FALSE(Receive(nolt::quest::NET_SIS_get_role_init_state_complete_quest{.completeQuest = {kAuto}}));
    EXPECT_FALSE(Receive(nolt::quest::NET_SIS_get_role_init_state_incomplete_quest{
        .incompleteQuest = {{.u16QuestID = kHunt, .n16CreatureNum = {}}}}));
    EXPECT_FALSE(Receive(nolt::quest::NET_SIS_quest_update_kill_creature{.u16QuestID = kHunt, .n16NewKillNum = 2}));
    EXPECT_EQ(DataCache::Instance().TryGetQuestProgressData(kHunt)->n16CreatureNum[0], 2);
    EXPECT_FALSE(Receive(nolt::quest::NET_SIS_delete_quest{.u16QuestID = kAuto}));
    EXPECT_EQ(DataCache::Instance().GetQuestState(kAuto), Constants::kQuestState_canAccept);

    // A journey that the automatic quest asked for: granted, the next map takes the quest up; refused, it stays.
    Player().StartAutoQuest(*QuestTmpl::Find(kHunt));
    Player().autoQuest()->AwaitJourney();
    EXPECT_FALSE(Receive(nolt::NET_SIS_posthouse{}));
    EXPECT_THAT(tips.Take(), IsEmpty());
    EXPECT_EQ(AutoQuest::TakeJourneyQuest(), QuestTmpl::Find(kHunt));
    // The granted journey is over, so a second wait is set up for the refusal.
    Player().autoQuest()->AwaitJourney();
    EXPECT_FALSE(Receive(nolt::NET_SIS_posthouse{.dw_error_code = 2}));
    EXPECT_THAT(tips.Take(), ElementsAre("No money for the journey"));
    // After a refusal no quest waits for the next map; the automatic quest is paused, not ended.
    EXPECT_EQ(AutoQuest::TakeJourneyQuest(), nullptr);
    EXPECT_TRUE(Player().autoQuest()->IsPausing());
}

TEST_F(QuestRowsTest, AQuestThatRunsByItselfStartsOnceTheListenersKnowOfIt) {
    Receive(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kHunt});
    // Quest 1 has no autoStart in its config, so accepting it starts nothing.
    EXPECT_FALSE(Player().IsInAutoQuest());
    Receive(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kAuto});
    // Both entries say not running, quest 2 included: the listeners are told first and the quest
    // starts after. A listener therefore cannot count on the automatic quest being under way when
    // it hears of the accept.
    EXPECT_THAT(watch.heard, ElementsAre("accept 1, not running", "accept 2, not running"));
    ASSERT_TRUE(Player().IsInAutoQuest());
    EXPECT_EQ(Player().autoQuest()->questTmpl(), QuestTmpl::Find(kAuto));
}

TEST_F(QuestRowsTest, TheListsAreAskedForOnceUntilTheModelIsCleared) {
    // Asks twice, sends a journey request as an end mark and returns the types of the quest
    // requests read before that mark. It reads the mark away too, so the next call finds only what
    // was sent since.
    const auto asked = [this] {
        DataCache::Instance().TryRequestPlayerQuestList();
        DataCache::Instance().TryRequestPlayerQuestList();
        // A journey's request marks where the quest requests end.
        NetManager::Send(nolt::NET_SIC_posthouse{.dwPosID = 77});
        std::vector<std::int32_t> types;
        while (const auto packet = ReadPacket()) {
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_posthouse>) break;
            // Packets of other kinds are passed over, and a request that cannot be read is not
            // counted.
            nolt::NET_SIC_get_role_init_state request;
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_get_role_init_state> &&
                packet->TryGet(request))
                types.push_back(request.eType);
        }
        return types;
    };
    // Asked for when the fixture loaded them, and not again since.
    EXPECT_THAT(asked(), ElementsAre(5, 6));
    // Clearing forgets that the lists were asked for, so the first of the two calls in asked sends
    // 5 and 6 again and the second sends nothing.
    DataCache::Instance().ClearData();
    EXPECT_THAT(asked(), ElementsAre(5, 6));
}

}  // namespace
}  // namespace game
