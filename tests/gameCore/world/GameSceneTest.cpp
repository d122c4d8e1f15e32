/*
 * Drives one GameScene through a scripted arrival on a connected channel and checks it from
 * outside: through the interface stub, the messages the client sent, and the vertex counts of the
 * overlay meshes. The fixture fills the config tables and the persistent overlays, a test calls
 * Arrive, adds units as the server would, and often runs frames, because much of the scene's work
 * happens in its frame update. Config tables, data cache and settings are process-wide, so the
 * fixture clears or restores them around each test. Unit creation logs figure-loading errors,
 * which have to be dropped before a test looks at the remaining errors.
 */
#include "engine/audio/LoopingSound.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "gameBase/ABManager.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/support/UnitsInView.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/HeadText.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/HpBarDrawer.h"
#include "gameCore/world/ProjectorShadow.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameCore/world/SimpleShadowDrawer.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameProtocal/map/Triggers.h"
#include "gameProtocal/session/CrossServer.h"

namespace game {
namespace {

using data::config::MonsterTmpl;
using data::config::SceneTmpl;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

// These two must match the template ids in the fixture's JSON; a creature with an id that is not
// in that table is refused.
constexpr std::int32_t kWolf = 10;
constexpr std::int32_t kSmith = 20;
// Used both as the owner of the attribute record and as the host id that makes a creature the
// player's pet.
constexpr std::int32_t kPlayerId = 5000;

/// Writes down what the world asks of the interface.
class RecordingUI : public ::test::QuietWorldUI {
public:
    // When a test turns this off, the arrival skips the calls recorded here, so the list stays
    // empty.
    bool HasRoot() const override { return hasRoot; }
    void AfterGameSceneChanged(const data::config::SceneTmpl* st) override {
        calls.push_back("after " + std::to_string(st ? st->id : 0));
    }
    void BeforeGameSceneChanged(std::uint8_t crossType) override {
        // std::to_string takes the byte as an int, so cross type 4 is written as "before 4" and
        // not as a character.
        calls.push_back("before " + std::to_string(crossType));
    }
    void RefreshAutoFightStateShow() override { calls.emplace_back("auto fight"); }
    void InitSceneInfo(const data::config::SceneTmpl* /*st*/, GameScene& /*gs*/) override {
        calls.emplace_back("maps");
    }
    // Off by default, so the unit drawing below is recorded only in tests that turn it on.
    bool HasSmallMap() const override { return hasSmallMap; }
    void SmallMapLookAt(CEntity& /*unit*/) override { ++lookAts; }
    // Clearing at the start of a redraw leaves drawnUnits with the units of the latest redraw
    // alone, while redraws keeps growing through the whole test.
    void SmallMapBegainDraw() override { drawnUnits.clear(); }
    void SmallMapDraw(CEntity& unit) override { drawnUnits.push_back(unit.uid); }
    // The frame number is stored instead of a mere count, so that a test can check the distance
    // between redraws.
    void SmallMapEndDraw() override { redraws.push_back(static_cast<int>(engine::Clock::FrameCount())); }

    bool hasRoot = true;
    bool hasSmallMap = false;
    std::vector<std::string> calls;
    int lookAts = 0;
    std::vector<std::int32_t> drawnUnits;
    std::vector<int> redraws;
};

/// A town of map 3 whose scene holds a camera, with the world's overlays, on a connected game channel.
class GameSceneTest : public test::GameChannelTest {
protected:
    // Everything an arrival looks up has to be in place before a test calls Arrive: the templates,
    // an empty data cache, the interface and the channel.
    GameSceneTest() {
        SceneTmpl::ClearConfigs();
        // The id must equal the map id that Arrive sends, or the scene finds no template.
        SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 3, "sceneAsset": "town"}]})");
        MonsterTmpl::ClearConfigs();
        // The types decide how a unit is treated: 20 is found as an NPC, while 30 is a skill body,
        // which gets no shadow in the shadow test.
        MonsterTmpl::AddConfigsByJson(R"({"data": [
            {"id": 10, "name": "Wolf", "type": 1, "type2": 1},
            {"id": 20, "name": "Smith", "type": 3, "type2": 1},
            {"id": 30, "name": "Rune", "type": 1, "type2": 14}]})");
        DataCache::ClearInstance();
        GameWorldUI::Install(ui);
        ConnectChannel();
        // The overlays live in the persistent scene and so outlast a scene change. That lets a
        // test see whether the departing GameScene emptied them.
        auto& overlays = world.PersistentScene().AddRoot("gamestatic");
        bars = &overlays.AddChild("hpBars").AddComponent<HpBarDrawer>();
        blobs = &overlays.AddChild("blobShadows").AddComponent<SimpleShadowDrawer>();
        labels = &overlays.AddChild("headTexts").AddComponent<HeadTextPool>();
        const auto bar = std::make_shared<engine::Texture>("bar", engine::Picture({4, 4}));
        // Bars are drawn by kind, an index into these four sprites. The tests here count vertices
        // only, so one shared texture is enough.
        bars->SetSprites({std::make_shared<engine::Sprite>("bar", bar, engine::Sprite::Shape{}),
                          std::make_shared<engine::Sprite>("bar", bar, engine::Sprite::Shape{}),
                          std::make_shared<engine::Sprite>("bar", bar, engine::Sprite::Shape{}),
                          std::make_shared<engine::Sprite>("bar", bar, engine::Sprite::Shape{})});
        camera = &AddRoot("MainCamera").AddComponent<engine::Camera>();
        // The tag is how the arriving scene finds this camera; without a tagged one it makes its
        // own.
        camera->GetNode().SetTag(std::string(engine::Camera::kMainTag));
    }

    ~GameSceneTest() override {
        // An arrival asks for a time synchronisation and a role in view for its name: neither may wait for the next
        // test's channel.
        ServerTime::Instance() = savedTime;
        DataPool::ClearInstance();
        // The installed pointer is shared by the process, so it is taken out before the next
        // fixture installs its own stub.
        GameWorldUI::Install(nullptr);
        PlayerSetting::Instance().realTimeShadowLevel = savedShadowLevel;
        SceneTmpl::ClearConfigs();
        MonsterTmpl::ClearConfigs();
        DataCache::ClearInstance();
    }

    // Goes the way of a map change: the server's message is stored in the cache first, then the
    // scene script is set up on the current scene with the same message. The cross type comes back
    // later as crossSceneType and in the interface's "before" call.
    GameScene& Arrive(std::uint8_t crossType = 0) {
        nolt::NET_SIS_goto_new_map map;
        map.dwMapID = 3;
        map.pos0 = 4;
        map.pos2 = 5;
        map.byCrossType = crossType;
        DataCache::Instance().SetGoToNewMapData(map);
        GameScene::InitSceneScript(&world.CurrentScene(), map);
        EXPECT_NE(GameScene::Current(), nullptr);
        return *GameScene::Current();
    }

    // A host other than 0 names the unit that owns the creature; with kPlayerId it becomes one of
    // the player's pets.
    static nolt::NET_SIS_get_remote_creature_state Creature(std::int32_t id, std::int32_t tmpl, Vec2 at = {1, 1},
                                                            std::int32_t host = 0) {
        return ::test::CreatureInView(id, tmpl, at, host);
    }

    static nolt::NET_SIS_get_remote_role_state Role(std::int32_t id, Vec2 at = {2, 2}) {
        return ::test::RoleInView(id, at);
    }

    /// Roles ask for their figures, which these tests do not have.
    void DropFigureErrors() {
        // Errors of another kind still fail the test, so calling this does not hide them. Call it
        // before adding a unit whose own error is to be checked, as the exact comparison would
        // otherwise see the figure errors too.
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
    }

    // Supplies the second record that the player's actor waits for. The first is stored by Arrive,
    // so call this after it to get the late order. The 120 attributes are all 0.
    void GiveAttributes() {
        nolt::NET_SIS_get_role_init_state_att att;
        att.dwRoleId = kPlayerId;
        att.nAtt.assign(120, 0);
        DataCache::Instance().InitPlayerRoleAttData(att);
    }

    /// The next messages that the client sent are these.
    template <sulo::DataObject... T>
    bool SentInOrder() {
        // The fold over && runs left to right and stops at the first message that does not fit, so
        // the order of the type arguments is the order demanded of the client.
        return (Read<T>().has_value() && ...);
    }

    /// The next message of that kind that the client sent, passing over others.
    template <sulo::DataObject T>
    std::optional<T> NextOf() {
        // Packets of other kinds are consumed on the way, so a later call can't find them again.
        // The bound of 8 ends the search if the wanted kind is not among them; running out of
        // packets ends it earlier.
        for (int packet = 0; packet < 8; ++packet) {
            const auto read = ReadPacket();
            T message{};
            if (!read) return std::nullopt;
            if (read->msgDataTypeCode == sulo::kTypeCode<T> && read->TryGet(message)) return message;
        }
        return std::nullopt;
    }

    // Shared ownership lets the test go on reading the record that the installed interface writes.
    std::shared_ptr<RecordingUI> ui = std::make_shared<RecordingUI>();
    HpBarDrawer* bars = nullptr;
    SimpleShadowDrawer* blobs = nullptr;
    HeadTextPool* labels = nullptr;
    engine::Camera* camera = nullptr;
    // This and savedTime are read while the members are initialised, before the constructor body
    // and the test can change them; the destructor writes them back.
    const std::uint8_t savedShadowLevel = PlayerSetting::Instance().realTimeShadowLevel;
    const ServerTime savedTime = ServerTime::Instance();
};

// The arrival itself sends two messages and makes two interface calls, in a fixed order. The auto
// fight refresh is left to the first frame, which is why the call list is compared twice.
TEST_F(GameSceneTest, ArrivalSetsTheMapUpAndTellsTheServer) {
    GameScene& scene = Arrive(2);
    EXPECT_EQ(scene.sceneMapId(), 3);
    ASSERT_NE(scene.sceneTmpl(), nullptr);
    EXPECT_EQ(scene.crossSceneType(), 2);
    ASSERT_NE(scene.mSceneCamera(), nullptr);
    EXPECT_EQ(&scene.mSceneCamera()->GetNode(), &camera->GetNode()) << "the scene's own camera is used";
    EXPECT_EQ(scene.mSceneCamera()->MinSize(), 3) << "the scene adds the follow camera with its own sizes";
    // The main camera must not draw the layer of the shadow casters.
    EXPECT_FALSE(camera->Layers().Contains(*engine::Layer::Find("ShadowCaster")));
    EXPECT_EQ(scene.TileMap(), nullptr);
    EXPECT_TRUE((SentInOrder<nolt::NET_C2S_load_complete, nolt::NET_SIC_get_all_map_npc>()));
    EXPECT_THAT(ui->calls, ElementsAre("maps", "after 3"));
    RunFrames();
    EXPECT_THAT(ui->calls, ElementsAre("maps", "after 3", "auto fight"));
}

// A missing interface root must not hold the arrival up: the server still gets both messages, and
// just the interface calls fall away.
TEST_F(GameSceneTest, AnArrivalWithoutTheInterfaceRootGoesOnAndMakesItsOwnCamera) {
    ui->hasRoot = false;
    // With the tagged camera gone before the arrival, the scene has to make one and tag it itself.
    camera->GetNode().Destroy();
    RunFrames();
    GameScene& scene = Arrive();
    EXPECT_TRUE((SentInOrder<nolt::NET_C2S_load_complete, nolt::NET_SIC_get_all_map_npc>()));
    EXPECT_THAT(ui->calls, IsEmpty());
    ASSERT_NE(scene.mSceneCamera(), nullptr);
    EXPECT_EQ(scene.mSceneCamera()->GetNode().Tag(), engine::Camera::kMainTag);
    EXPECT_EQ(scene.mSceneCamera()->MaxSize(), 8);
}

TEST_F(GameSceneTest, UnitsComeAndGoByTheirIds) {
    GameScene& scene = Arrive();
    // Ids of 0 and below never name a unit, so the lookup gives null for them.
    EXPECT_EQ(scene.GetUnit(0), nullptr);
    EXPECT_EQ(scene.GetUnit(-1), nullptr);
    EXPECT_EQ(scene.FindNpcByNpcTmplId(0), nullptr);

    scene.AddUnit(Creature(1, kWolf, {1, 1}));
    scene.AddUnit(Creature(2, kSmith));
    scene.AddUnit(Role(3));
    DropFigureErrors();
    // Template 99 is not in the table, so unit 4 is refused with an error and the count stays at
    // 3.
    scene.AddUnit(Creature(4, 99));
    EXPECT_THAT(TakeErrors(), ElementsAre("can't find monster tmpl:99"));
    EXPECT_EQ(scene.UnitCount(), 3U);
    ASSERT_NE(scene.GetUnit(1), nullptr);
    // A unit's node hangs directly under the scene's node, so the unit goes when the scene does.
    EXPECT_EQ(&scene.GetUnit(1)->GetNode().Parent()->GetComponent<GameScene>()->GetNode(), &scene.GetNode());
    EXPECT_EQ(scene.FindNpcByNpcTmplId(kSmith), scene.GetUnit(2));

    // A unit already in view is updated, not added again.
    CEntity* wolf = scene.GetUnit(1);
    scene.AddUnit(Creature(1, kWolf, {6, 7}));
    EXPECT_EQ(scene.UnitCount(), 3U);
    // The same pointer proves that the update kept the entity, so references that others hold to
    // it stay good.
    EXPECT_EQ(scene.GetUnit(1), wolf);
    EXPECT_EQ(wolf->Position(), Vec2(6, 7));

    // The list starts with a foreign entry to show that the call appends without clearing. Of the
    // three units only role 3 is added, which makes two entries.
    std::vector<TeamInvitationRoleData> nearby{{99, 1, 1}};
    scene.GetTeamInvitationRoleData(nearby);
    ASSERT_EQ(nearby.size(), 2U);
    EXPECT_EQ(nearby[1].roleId, 3);

    // An id that is not in view is ignored; the count at the end falls by one for unit 2 alone.
    scene.RemoveUnit(42);
    scene.RemoveUnit(2);
    EXPECT_EQ(scene.GetUnit(2), nullptr);
    EXPECT_EQ(scene.FindNpcByNpcTmplId(kSmith), nullptr) << "its entry stays but finds no unit";
    EXPECT_EQ(scene.UnitCount(), 2U);
}

// Units arrive as 9, 4, 2, 7. Removing 9 and adding it again puts it at the end, while the second
// message for 2 is an update and leaves its place alone, so the order becomes 4, 2, 7, 9. A
// container sorted by id would give 2, 4, 7, 9.
TEST_F(GameSceneTest, UnitsKeepTheOrderInWhichTheyCameIntoView) {
    ui->hasSmallMap = true;
    GameScene& scene = Arrive();
    scene.AddUnit(Creature(9, kWolf));
    scene.AddUnit(Role(4));
    scene.AddUnit(Creature(2, kWolf));
    scene.AddUnit(Role(7));
    scene.RemoveUnit(9);
    scene.AddUnit(Creature(9, kWolf));
    scene.AddUnit(Creature(2, kWolf, {3, 3}));
    DropFigureErrors();

    std::vector<std::int32_t> ids;
    for (const auto& [id, unit] : scene.Units()) ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre(4, 2, 7, 9));
    // The frame walks them so, and with it the minimap, the bars and the shadows.
    RunFrames();
    EXPECT_THAT(ui->drawnUnits, ElementsAre(4, 2, 7, 9));
    std::vector<TeamInvitationRoleData> nearby;
    scene.GetTeamInvitationRoleData(nearby);
    ASSERT_EQ(nearby.size(), 2U);
    EXPECT_EQ(nearby[0].roleId, 4);
    EXPECT_EQ(nearby[1].roleId, 7);
}

// The map's template names background music here, unlike the one in the fixture, so a loop started
// by the arrival would show up.
TEST_F(GameSceneTest, AnArrivalStartsNoLoopOfItsOwn) {
    SceneTmpl::ClearConfigs();
    SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 3, "sceneAsset": "town", "BGM": "town"}]})");
    gamebase::ABManager::Instance();
    Arrive();
    RunFrames();
    // Asked before Instance() is used: if there was no audio manager at all, no loop can be
    // playing and the test is done.
    if (!GameAudioManager::HadInstance()) return;
    for (const auto& child : GameAudioManager::Instance().GetNode().Children()) {
        // Fails for a child that is both shown and carries a looping sound; a hidden one counts as
        // silent.
        EXPECT_FALSE(child->IsShown() && child->GetComponent<engine::LoopingSound>()) << child->Name();
    }
}

// Arrive supplies the map record alone, so there is no actor until the attributes have come too. A
// second TryAddPlayerActor returns false and leaves the existing actor in place.
TEST_F(GameSceneTest, ThePlayerComesWithTheLaterOfItsTwoRecords) {
    GameScene& scene = Arrive();
    EXPECT_EQ(scene.playerActor(), nullptr) << "the attributes are not there yet";
    GiveAttributes();
    ASSERT_TRUE(scene.TryAddPlayerActor());
    DropFigureErrors();
    EXPECT_FALSE(scene.TryAddPlayerActor());
    CPlayerEntity* player = scene.playerActor();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(scene.GetUnit(kPlayerId), player);
    // Adding the player also makes the camera follow it.
    EXPECT_EQ(scene.mSceneCamera()->Target(), &player->GetNode());

    // Its pets are its own and no NPCs, whatever their template says.
    scene.AddUnit(Creature(8, kSmith, {1, 1}, kPlayerId));
    ASSERT_EQ(player->petList.size(), 1U);
    EXPECT_EQ(scene.FindNpcByNpcTmplId(kSmith), nullptr);
    // The pet is made the target so that its removal has two references to clear, the pet list and
    // the current target. Either one left behind would point to a unit that is gone.
    player->SetCurrentTarget(scene.GetUnit(8), false);
    scene.RemoveUnit(8);
    EXPECT_TRUE(player->petList.empty());
    EXPECT_EQ(player->currentTarget(), nullptr);

    scene.RemoveUnit(kPlayerId);
    EXPECT_EQ(scene.playerActor(), player) << "the player's own unit stays";
    // Removing the player's id takes it out of the lookup but not out of playerActor, so the two
    // can disagree from here on.
    EXPECT_EQ(scene.GetUnit(kPlayerId), nullptr);
}

// A unit is projected when the setting reaches its level and both a followed node and the
// projector are there; otherwise it gets a blob. With setting 2 the role (level 2) is projected
// and the wolf (level 3) keeps its blob, hence one of each.
TEST_F(GameSceneTest, EachUnitGetsTheShadowThatItsLevelAndTheSettingAskFor) {
    GameScene& scene = Arrive();
    scene.AddUnit(Creature(1, kWolf));
    scene.AddUnit(Role(2));
    DropFigureErrors();
    scene.AddUnit(Creature(3, 30));
    auto& followed = AddRoot("followed");
    // Unit 3, the skill body, gets no sprite here. Blobs and projected shadows add up to two in
    // each case, so it never counts.
    for (const std::int32_t id : {1, 2}) {
        auto& body = scene.GetUnit(id)->GetNode().AddChild("body").AddComponent<engine::SpriteRenderer>();
        const auto texture = std::make_shared<engine::Texture>("body", engine::Picture({4, 4}));
        body.SetSprite(std::make_shared<engine::Sprite>("body", texture, engine::Sprite::Shape{}));
    }

    // Creatures are of level 3, roles of 2 and skill bodies of 0.
    // Without a followed node or with the projector hidden, blobs stand in.
    struct Case {
        std::uint8_t setting;
        bool hasTarget;
        bool hasProjector;
        std::uint32_t blobs;
        std::size_t projected;
    };
    for (const Case& c : {Case{0, true, true, 2, 0}, Case{1, true, true, 2, 0}, Case{2, true, true, 1, 1},
                          Case{3, true, true, 0, 2}, Case{3, false, true, 2, 0}, Case{3, true, false, 2, 0}}) {
        PlayerSetting::Instance().realTimeShadowLevel = c.setting;
        // Null takes the followed node away, which forces blobs even at setting 3.
        scene.SetCameraLookAt(c.hasTarget ? &followed : nullptr);
        ProjectorShadow::ActiveInstance(c.hasProjector);
        RunFrames();
        const std::string which =
            std::to_string(c.setting) + (c.hasTarget ? " target" : "") + (c.hasProjector ? " projector" : "");
        // A blob is one quad of four vertices.
        EXPECT_EQ(blobs->GetMesh().VertexCount(), c.blobs * 4) << which;
        const ProjectorShadow* projector = ProjectorShadow::Existing();
        // The projector may not exist, which counts as no casters.
        EXPECT_EQ(projector ? projector->CasterCount() : 0, c.projected) << which;
    }
}

TEST_F(GameSceneTest, TheMinimapRedrawsItsMarksEveryFourthFrame) {
    ui->hasSmallMap = true;
    GameScene& scene = Arrive();
    scene.AddUnit(Creature(1, kWolf));
    scene.AddUnit(Creature(2, kWolf));
    // The next frame to run is the first that can redraw. Nine frames cover first to first + 8, so
    // a step of four gives exactly three redraws.
    const int first = static_cast<int>(engine::Clock::FrameCount()) + 1;
    RunFrames(9);
    EXPECT_THAT(ui->redraws, ElementsAre(first, first + 4, first + 8));
    // Two units and not six, since the record is cleared at each redraw.
    EXPECT_THAT(ui->drawnUnits, ElementsAre(1, 2));
    EXPECT_EQ(ui->lookAts, 0) << "only the player's window follows";
}

// Changes reported through OnUpdateActorName and OnShowSimpleAvatarChanged are collected in a
// record that lasts for one frame. It must be empty after the frame, or the next would handle the
// same changes again.
TEST_F(GameSceneTest, BarsAndLabelsFollowTheirUnitsAndTheFrameRecordIsCleared) {
    GameScene& scene = Arrive();
    scene.AddUnit(Creature(1, kWolf, {1, 1}));
    CEntity& wolf = *scene.GetUnit(1);
    wolf.ShowHpBar();
    scene.OnUpdateActorName(1, "Wolf");
    scene.OnShowSimpleAvatarChanged();
    RunFrames();
    // One bar is two quads, the empty part and the fill, so 8 vertices.
    EXPECT_EQ(bars->GetMesh().VertexCount(), 8U);
    EXPECT_TRUE(scene.FrameUpdatedData().updatedActorName.Empty());
    EXPECT_FALSE(scene.FrameUpdatedData().showSimpleAvatarChanged);
    if (HeadText* label = wolf.HeadInfo()) {
        EXPECT_EQ(label->GetNode().LocalPosition(), wolf.GetHeadInfoPosition());
    }
}

TEST_F(GameSceneTest, TheSceneTakesWhatItShowedAlongWhenItGoes) {
    GameScene& scene = Arrive(4);
    scene.AddUnit(Creature(1, kWolf));
    scene.GetUnit(1)->ShowHpBar();
    // Taken straight from the pool and tied to no unit, so it is hidden only if the scene clears
    // the whole pool.
    HeadText& label = *labels->Aquire();
    label.Show("Wolf");
    GameAudioManager::Instance().StartMoveAudio();
    RunFrames();
    // Makes sure there was something to clear; without it the zero counts below would prove
    // nothing.
    ASSERT_GT(blobs->GetMesh().VertexCount(), 0U);

    // The overlays and the audio manager are not part of the replaced scene, so their being empty
    // or hidden afterwards is the departing scene's doing.
    world.ReplaceScene("login", {});
    RunFrames();
    EXPECT_EQ(GameScene::Current(), nullptr);
    EXPECT_EQ(blobs->GetMesh().VertexCount(), 0U);
    EXPECT_EQ(bars->GetMesh().VertexCount(), 0U);
    EXPECT_FALSE(label.GetNode().IsShown());
    ASSERT_NE(GameAudioManager::Instance().MoveAudioSource(), nullptr);
    EXPECT_FALSE(GameAudioManager::Instance().MoveAudioSource()->GetNode().IsShown()) << "the footsteps end";
    EXPECT_THAT(ui->calls, testing::Contains("before 4"));
}

// Each TryTriggerMapConnect call sends one trigger at most, even when the player stands in several
// boxes. The second call goes on to 72, so 71 does not fire again straight away.
TEST_F(GameSceneTest, OnlyOneTriggerFiresInAFrame) {
    GameScene& scene = Arrive();
    GiveAttributes();
    ASSERT_TRUE(scene.TryAddPlayerActor());
    RunFrames();
    DropFigureErrors();
    const Vec2 at = scene.playerActor()->Position();
    nolt::map::NET_S2C_sync_map_trigger triggers;
    for (const std::int32_t id : {71, 72}) {
        nolt::map::tag_map_trigger_info info;
        info.dw_att_id = id;
        // The map lies in x and y for the client, but the message is laid out with height in the
        // middle, so the position's y goes into the third component.
        info.boxPos = {at.x, 0, at.y};
        info.boxSize = {4, 4, 4};
        triggers.sInfo.push_back(info);
    }
    scene.AddMapConnect(triggers);
    EXPECT_EQ(scene.MapConnectCount(), 2U);
    // The player stands in both; the first of the message lies at the end of the list and is tried first.
    scene.TryTriggerMapConnect(0.1F);
    // NextOf passes over what the arrival and the frames sent before the trigger.
    const auto first = NextOf<nolt::map::NET_SIC_role_map_trigger>();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->dwTriggerID, 71);
    scene.TryTriggerMapConnect(0.1F);
    const auto second = NextOf<nolt::map::NET_SIC_role_map_trigger>();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->dwTriggerID, 72) << "the other waited for the next frame";
}

TEST_F(GameSceneTest, GroundPositionsComeFromTheGrid) {
    GameScene& scene = Arrive();
    // Starts away from zero so that the reset to (0, 0) on failure can be seen.
    Vec2 hit{9, 9};
    EXPECT_FALSE(scene.SamplePosition({1, 1}, hit, 5)) << "without a grid all is blocked";
    EXPECT_EQ(hit, Vec2(0, 0));
    // Without a grid, ModifyGroundPosition hands the point back unchanged, although SamplePosition
    // reports it as blocked.
    EXPECT_EQ(scene.ModifyGroundPosition(1, 2, 1), Vec2(1, 2));

    // Ten by ten cells of 64 by 32 pixels, blocked but for column 4 of row 4.
    auto& grid = AddRoot("grid").AddComponent<GameTilemap>();
    grid.colsCount = 10;
    grid.rowsCount = 10;
    grid.tileWidth = 64;
    grid.tileHeight = 32;
    grid.blockData.assign(100, 1);
    // Cells are stored row by row, so the index is column + row * colsCount, here 44.
    grid.blockData[4 + 4 * 10] = 0;
    // The whole grid measures only some hundreds of pixels, so this waypoint lies far outside it.
    grid.objectsData.push_back({.layerName = "waypoint", .x = 10000, .y = 10000});
    scene.InitTileMap(&grid);
    ASSERT_NE(grid.Navigation(), nullptr);
    EXPECT_GT(scene.SceneArea().width, 0);
    ASSERT_TRUE(scene.FindMonsterPositions().has_value());
    // The optional has a value as soon as a grid is set; an empty list means that no waypoint was
    // usable.
    EXPECT_TRUE(scene.FindMonsterPositions()->empty()) << "a waypoint far from walkable ground is dropped";

    // The grid works in pixels and the scene in units of 100 pixels, hence the factor 0.01. The
    // offset added below is 2 by 1 pixels, which stays inside the 64 by 32 cell.
    const Vec2 free = Vec2(grid.Navigation()->GetGridCenterPosition({4, 4})) * 0.01F;
    ASSERT_TRUE(scene.SamplePosition(free + Vec2(0.02F, 0.01F), hit, 1));
    EXPECT_EQ(hit, free + Vec2(0.02F, 0.01F)) << "a point on a free cell is itself";
    const Vec2 blocked = Vec2(grid.Navigation()->GetGridCenterPosition({5, 6})) * 0.01F;
    ASSERT_TRUE(scene.SamplePosition(blocked, hit, 1));
    EXPECT_EQ(hit, free) << "a point on a blocked cell nearby goes to the free cell's centre";

    // Only the first point is on walkable ground. The other two have no free cell within reach and
    // are removed from the vector, not moved.
    std::vector<Vec3> points{{free, 0}, {50, 50, 0}, {-40, 3, 0}};
    scene.ModifyGroundPositions(points, 1);
    EXPECT_THAT(points, ElementsAre(Vec3(free, 0)));
}

// A posthouse belongs to the map whose id is its number divided by 1000, rounded down: 3999 gives
// 3, this map, and 4000 gives 4.
TEST_F(GameSceneTest, PosthousesBelongToTheMapInTheirThousands) {
    GameScene& scene = Arrive();
    for (const auto& [posthouse, contained] :
         std::vector<std::pair<std::int32_t, bool>>{{2999, false}, {3000, true}, {3999, true}, {4000, false}}) {
        EXPECT_EQ(scene.ContainsPosthouse(posthouse), contained) << posthouse;
    }
    // The whole text has to be a number; leading digits followed by a letter are not enough.
    scene.SendGotoCrossServMap("12x", "");
    scene.SendGotoCrossServMap("12", "");
    const auto hop = NextOf<nolt::NET_C2S_can_connect>();
    ASSERT_TRUE(hop.has_value());
    EXPECT_EQ(hop->nJoinType, 12) << "the text that is no number sent nothing";
    EXPECT_FALSE(hop->bCross);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The settings as a test found them, put back when it ends.
class SavedSettings {
public:
    SavedSettings() { saved.SetByOther(PlayerSetting::Instance()); }
    ~SavedSettings() { PlayerSetting::Instance().SetByOther(saved); }

private:
    PlayerSetting saved;
};

}  // namespace

TEST_F(GameSceneTest, ThePlayersSettingsTakeEffectInTheRunningMapAtOnce) {
    // Declared first so that it is destroyed last, after the other locals of the test.
    const SavedSettings restore;
    PlayerSetting& setting = PlayerSetting::Instance();
    // Set before the arrival so that the role comes into view with a label, whatever the settings
    // held before.
    setting.hideOtherPlayer = false;
    GameScene& scene = Arrive();
    scene.AddUnit(Role(5));
    CEntity& other = *scene.GetUnit(5);
    DropFigureErrors();
    SVR2DCamera& follow = *scene.mSceneCamera();
    const engine::Layer others = *engine::Layer::Find("OtherPlayer");

    // The setting runs from 0 to 100 across the camera's range of sizes: 0 is the smallest and 100
    // the largest. It acts without a frame in between.
    setting.ChangeFov(100);
    EXPECT_EQ(follow.CurSize(), follow.MaxSize()) << "the camera stands as far as it may";
    setting.ChangeFov(0);
    EXPECT_EQ(follow.CurSize(), follow.MinSize());

    // Both start conditions are asserted, because the checks for hiding below would mean nothing
    // if the layer or the label were missing already.
    ASSERT_TRUE(camera->Layers().Contains(others));
    ASSERT_NE(other.HeadInfo(), nullptr);
    setting.ChangeHideOtherPlayer(true);
    RunFrames();
    EXPECT_FALSE(camera->Layers().Contains(others)) << "other players' figures are no longer drawn";
    EXPECT_EQ(other.HeadInfo(), nullptr) << "nor their names";
    // No frame runs between adding and checking, so the label must be withheld when the unit is
    // added.
    scene.AddUnit(Role(6));
    EXPECT_EQ(scene.GetUnit(6)->HeadInfo(), nullptr) << "a player who comes into view stays hidden";
    setting.ChangeHideOtherPlayer(false);
    RunFrames();
    EXPECT_TRUE(camera->Layers().Contains(others));
    EXPECT_NE(other.HeadInfo(), nullptr);
    DropFigureErrors();

    GameAudioManager& sound = GameAudioManager::Instance();
    // Goes through the setting and is read from the audio manager, which shows that the value is
    // passed on at once.
    setting.ChangeAudioEffectVolume(20);
    EXPECT_EQ(sound.AudioEffectVolume(), 20);
}

}  // namespace game
