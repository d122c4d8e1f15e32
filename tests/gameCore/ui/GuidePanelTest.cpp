/*
 * Checks which side panel the game's root UI shows and which advice the guide gives. A small JSON
 * tree supplies the root with a quest panel and a guide panel, and two guide rows supply the
 * advice. The fixture puts the role's attributes into the data cache and sets the shared clock;
 * the UI then reads both while frames run. Tuning values and time have to be set before the UI
 * starts if they are to shape its first display.
 */
#include <chrono>

#include "engine/assets/Template.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameConfigs/PlayerGuide.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GuidePanel.h"
#include "gameCore/ui/GuidePanelContent.h"
#include "gameProtocal/role/Attributes.h"

namespace game {
namespace {

using namespace std::chrono;
using data::config::PlayerGuide;

constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "questPanel": "$quests", "guidePanel": "$guide" } }],
  "children": [
    { "id": "quests", "name": "quests", "rect": {} },
    { "id": "guide", "name": "guide", "rect": {}, "components": [{ "component": "GuidePanel" }],
      "children": [{ "id": "advice", "name": "advice", "rect": {}, "components": [{ "component": "Label" },
                     { "component": "GuidePanelContent", "fields": { "guideContent": "$advice", "refreshGap": 2 } }] }] }
  ]
})";

// Up to level 30; the warriors' evening advice wins over the all-day one.
constexpr std::string_view kGuide = R"({"data": [
    {"lvMin": 1, "lvMax": 30, "vocation": 0, "timeStart": [0, 0], "timeEnd": [23, 59], "text": "Follow the road."},
    {"lvMin": 1, "lvMax": 30, "vocation": 1, "timeStart": [20, 0], "timeEnd": [21, 30], "text": "The arena opens."}
]})";

class GuidePanelTest : public test::GameChannelTest {
protected:
    // The cache is cleared before the level is set, because the level is written into the new
    // instance. Level 30 is the last one that both guide rows cover.
    GuidePanelTest() {
        DataCache::ClearInstance();
        PlayerGuide::AddConfigsByJson(kGuide);
        SetLevel(30);
    }
    ~GuidePanelTest() override {
        GameUI::DestoryInstance();
        DataCache::ClearInstance();
        PlayerGuide::ClearConfigs();
    }

    // The attribute list gets its full length of zeros, so that a lookup by any attribute index
    // below the end stays in range. Class type 1 is what makes the evening row, with vocation 1,
    // apply to this role.
    static void SetLevel(std::int32_t level) {
        nolt::NET_SIS_get_role_init_state_att att;
        att.nAtt.assign(Constants::ERA_End, 0);
        att.nLevel = level;
        att.eClassType = 1;
        DataCache::Instance().InitPlayerRoleAttData(att);
    }
    /// The server's clock (UTC+8) at that hour and minute of a day.
    static void At(int hour, int minute) {
        // Hour 20 becomes 12:00 UTC. An hour below 8 gives a negative offset, which lands on the
        // day before in UTC and is still the wanted time in UTC+8.
        engine::Clock::Instance().SetUtcNow(sys_days(year(2026) / 6 / 1) + hours(hour - 8) + minutes(minute));
    }
    // Errors logged while the UI starts are taken out here, so they don't mix with what a test
    // does afterwards.
    void Start() {
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        root = GameUI::Instance();
        RunFrames();
        TakeErrors();
    }
    bool Shows(std::string_view node) const { return root->GetNode().Find(node)->IsShown(); }
    std::string Advice() const { return root->GetNode().Find("guide/advice")->GetComponent<engine::Label>()->Text(); }

    GameUI* root = nullptr;
};

TEST_F(GuidePanelTest, TheTuningValuesChooseTheQuestPanelBeforeTheGuide) {
    struct Case {
        bool quest, guide;
        bool showsQuests, showsGuide;
    };
    for (const Case c :
         {Case{true, true, true, false}, Case{false, true, false, true}, Case{false, false, false, false}}) {
        config.enableQuest = c.quest;
        config.enableGuide = c.guide;
        Start();
        EXPECT_EQ(Shows("quests"), c.showsQuests) << c.quest << c.guide;
        EXPECT_EQ(Shows("guide"), c.showsGuide) << c.quest << c.guide;
        // Each case needs a UI built under its own tuning values, so the old instance goes before
        // the next start.
        GameUI::DestoryInstance();
        RunFrames();
    }
}

TEST_F(GuidePanelTest, TheAdviceFollowsTheHourAndThePanelGoesOnceTheRoleHasOutgrownTheGuide) {
    config.enableQuest = false;
    config.enableGuide = true;
    At(19, 59);
    Start();
    EXPECT_EQ(Advice(), "Follow the road.");
    // Both ends of a window count, and the choice is made again every two seconds.
    At(20, 0);
    RunFrames();
    EXPECT_EQ(Advice(), "Follow the road.");
    RunSeconds(2);
    EXPECT_EQ(Advice(), "The arena opens.");
    At(21, 30);
    RunSeconds(2);
    EXPECT_EQ(Advice(), "The arena opens.");
    // One minute past the evening window, only the all-day row still matches.
    At(21, 31);
    RunSeconds(2);
    EXPECT_EQ(Advice(), "Follow the road.");

    // At level 31 the guide is over: the panel hides at its next choice and no longer comes back.
    EXPECT_FALSE(GuidePanel::IsNoGuide());
    SetLevel(31);
    EXPECT_TRUE(GuidePanel::IsNoGuide());
    RunSeconds(2);
    EXPECT_FALSE(Shows("guide"));
    root->EnableGuidePanel();
    EXPECT_FALSE(Shows("guide"));

    // A guide without rows is no guide.
    SetLevel(1);
    EXPECT_FALSE(GuidePanel::IsNoGuide());
    PlayerGuide::ClearConfigs();
    EXPECT_TRUE(GuidePanel::IsNoGuide());
}

}  // namespace
}  // namespace game
