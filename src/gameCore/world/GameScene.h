#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/world/GameSceneFrameUpdatedData.h"
#include "gameCore/world/RedSafeArea.h"
#include "gameProtocal/map/Triggers.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace nolt::item {
struct NET_S2C_tvt_map_center_pos;
}

namespace engine {
class MeshRenderer;
class Node;
class Scene;
}  // namespace engine

namespace game::data::config {
struct SceneTmpl;
}

namespace game {

class CEntity;
class CPlayerEntity;
class GameLootItem;
class GameLootList;
class GameMapConnect;
class GameRedSafeAreaShow;
class GameTilemap;
class ProjectorShadow;
class SVR2DCamera;
class SimpleShadowDrawer;

/// A role near the player that could be asked into a team.
struct TeamInvitationRoleData {
    std::int32_t roleId = 0;
    std::int32_t roleLv = 0;
    std::int32_t roleProf = 0;
};

/// The loaded map: its units by id with the player's own, its triggers, its grid and its camera. It runs the world's
/// frame: the player, the camera, the minimap, every unit with its overlays, the triggers and the effects. There is
/// one while a map is loaded, on a node of the map's scene, and it goes with the map.
class GameScene : public engine::Component {
public:
    /// The size range of a camera that the scene has to add itself.
    static constexpr float kOwnCameraMinSize = 3;
    static constexpr float kOwnCameraMaxSize = 8;
    /// Frames between two rebuilds of the minimap's unit marks, less one.
    static constexpr std::uint8_t SMALLMAP_UPDATE_ITV = 3;
    /// How far, in world units, a waypoint may move to reach walkable ground.
    static constexpr float kWaypointReach = 2;
    static constexpr std::string_view kWaypointLayer = "waypoint";

    using UnitList = std::vector<std::pair<std::int32_t, engine::Ref<CEntity>>>;

    /// Sent on every arrival.
    static const nolt::NET_C2S_load_complete load_complete_obj;

    /// Null while no map is loaded.
    static GameScene* Current() { return sCurrent.Get(); }
    /// The player's own unit in the current scene; null without a scene or before the unit is made.
    static CPlayerEntity* CurrentPlayer();

    /// What the scene loader calls once the map's scene is in; the context is the map message.
    static void InitSceneScript(engine::Scene* scene, const std::any& context);

    ~GameScene() override;

    // The map

    void InitTileMap(GameTilemap* tm);
    void EnableTerrainDrawMeshInstanced(bool isEnable);
    bool IsTerrainDrawMeshInstanced() const { return mIsTerrainInstanced; }
    /// The map's ground mesh, when it has one.
    engine::MeshRenderer* mSceneTerrain() const { return mTerrain.Get(); }
    /// Has the camera follow the node, when there is a camera.
    void SetCameraLookAt(engine::Node* node);
    std::int32_t sceneMapId() const { return mSceneMapId; }
    const data::config::SceneTmpl* sceneTmpl() const { return mSceneTmpl; }
    GameTilemap* TileMap() const;
    /// In world units; zero without a grid.
    const engine::Rect& SceneArea() const { return mSceneArea; }
    SVR2DCamera* mSceneCamera() const;
    engine::Node& unitListNode() const { return GetNode(); }
    std::uint8_t crossSceneType() const { return mCrossSceneType; }
    const std::string& GameSceneName() const { return mGameSceneName; }
    /// Whether the posthouse lies on this map: its id holds the map's in the thousands.
    bool ContainsPosthouse(std::int32_t posthouseId) const;

    // Units

    /// Null for 0 and -1 and for units not in view.
    CEntity* GetUnit(std::int32_t unitId) const;
    CEntity* FindNpcByNpcTmplId(std::int32_t npcTmplId) const;
    /// The templates of the NPCs that the map has shown, in the order they first came.
    const std::vector<std::int32_t>& NpcTmplIds() const { return mNpcTmplIds; }
    /// A unit object under the scene's node, from the unit pool when it has one.
    CEntity& SpawnActor();
    /// Makes the player's unit once both the map record and the attribute record are there.
    bool TryAddPlayerActor();
    void AddUnit(const nolt::NET_SIS_get_remote_creature_state& data);
    void AddUnit(const nolt::NET_SIS_get_remote_role_state& data);
    void RemoveUnit(std::int32_t uid);
    /// A jump within this map.
    void OnPlayActorTransport(const nolt::NET_SIS_goto_new_map& data);
    void GetTeamInvitationRoleData(std::vector<TeamInvitationRoleData>& list) const;
    /// Every unit in view, the player's own included, with its id, in the order in which they came into view.
    const UnitList& Units() const { return unitOrder; }
    std::size_t UnitCount() const { return unitOrder.size(); }

    /// The local player's unit; null before it is made.
    CPlayerEntity* playerActor() const;
    void SetPlayerActor(CPlayerEntity* player);

    // What the frame hands to the units

    void OnUpdateActorName(std::int32_t uid, std::string_view nameStr);
    void OnUpdateGuildName(std::int32_t guildId, std::string_view nameStr);
    void OnPlayerActorLeaveTeam(std::int32_t teamId) { frameUpdatedData.playerActorLeaveTeam = teamId; }
    void OnPlayerActorJoinTeam(std::int32_t teamId) { frameUpdatedData.playerActorJoinTeam = teamId; }
    void OnShowSimpleAvatarChanged() { frameUpdatedData.showSimpleAvatarChanged = true; }
    /// The camera leaves other players' figures out, or takes them in again, at once; their labels, bars and shadows
    /// follow in the next frame.
    void OnHideOtherPlayerChanged();
    /// Other players are hidden while the player's settings say so.
    static bool IsOtherPlayerHidden();
    void OnActorSpouseIdChanged(std::int32_t uid, std::int32_t newSpouseId);
    GameSceneFrameUpdatedData& FrameUpdatedData() { return frameUpdatedData; }

    // Triggers

    void AddMapConnect(const nolt::map::NET_S2C_sync_map_trigger& data);
    /// At most one trigger a frame: the first, from the end of the list, that the player stands in.
    void TryTriggerMapConnect(float dt);
    std::size_t MapConnectCount() const { return connectList.size(); }
    /// The triggers as they came, the exits to other maps among them.
    const std::vector<std::shared_ptr<GameMapConnect>>& ConnectList() const { return connectList; }

    // Ground items

    /// The map's ground items, on a node of their own.
    GameLootList& lootList() const;
    /// The nearest item within the range that the player may take now. Serials that are keys of `ignoreItems` are
    /// passed over, and so are items that the pickup filter leaves; items of others only with
    /// `containsOtherBelongItem` and once their protection has run out.
    GameLootItem* GetNearestPickableItem(const CPlayerEntity& pa, float range,
                                         const std::map<std::int64_t, float>* ignoreItems,
                                         bool containsOtherBelongItem) const;

    // Safe circles

    /// Another circle of a team-battle map; the first also brings the mask that darkens the map outside them.
    void AddRedSafeArea(const nolt::item::NET_S2C_tvt_map_center_pos& data);
    /// None before the first circle.
    const std::optional<std::vector<RedSafeArea>>& redSafeAreaList() const { return mRedSafeAreaList; }
    GameRedSafeAreaShow* redSafeAreaShow() const;

    // Ground positions, in world units

    /// The point itself when its cell is walkable, else the centre of the nearest walkable cell within the distance.
    bool SamplePosition(engine::Vec2 position, engine::Vec2& hitPosition, float distance) const;
    engine::Vec2 ModifyGroundPosition(float x, float y, float maxDistance) const;
    /// Moves each point onto walkable ground, and drops those that have none near.
    void ModifyGroundPositions(std::vector<engine::Vec3>& points, float maxDistance) const;

    // Waypoints for the automatic fight

    void InitFindMonsterPosition();
    void AddFindMonsterPosition(engine::Vec2 p);
    bool RandomNextFindMonsterPosition(engine::Vec2& ret) const;
    const std::optional<std::vector<engine::Vec2>>& FindMonsterPositions() const { return findMonsterPosition; }

    // The script module

    /// Asks the server whether a hop of that join type may be made.
    void SendGotoCrossServMap(std::string_view param, std::string_view param2);
    /// Calls the module's per-frame hook every so many seconds; 0 or less never, as at the start of every map. The
    /// module sets it, as a rule once a map has loaded.
    float HotFixOnGameSceneUpdatedInterval() const { return invokeHotFixOnGameSceneUpdatedInterval; }
    void SetHotFixOnGameSceneUpdatedInterval(float seconds) { invokeHotFixOnGameSceneUpdatedInterval = seconds; }

    /// One frame of the world with this time step. The engine's update calls it with the frame's.
    void UpdateFrame(float dt);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Arrive(engine::Scene* scene, const nolt::NET_SIS_goto_new_map& data);
    void TakeCamera(engine::Scene* scene);
    /// The camera's layers with or without other players, as the settings say.
    void ApplyHideOtherPlayer();
    void PutUnit(CEntity& unit);
    static void DrawShadow(CEntity& unit, std::uint8_t shadowSetting, ProjectorShadow* projector,
                           SimpleShadowDrawer* blobs);
    void InvokeHotFixHook(float dt);
    void UpdateRedSafeAreas(float dt);

    static inline engine::Ref<GameScene> sCurrent;

    std::string mGameSceneName;
    engine::Ref<SVR2DCamera> mCamera;
    engine::Ref<engine::MeshRenderer> mTerrain;
    bool mIsTerrainInstanced = false;
    /// The units by id for lookups, and the same units in the order of their coming for every walk: the frame's
    /// order decides who gets bars and shadows when the drawers are full, and the minimap and lists show it.
    std::unordered_map<std::int32_t, engine::Ref<CEntity>> unitsDic;
    UnitList unitOrder;
    std::vector<std::shared_ptr<GameMapConnect>> connectList;
    GameSceneFrameUpdatedData frameUpdatedData;
    std::map<std::int32_t, std::int32_t> npcActorIdDic;
    std::vector<std::int32_t> mNpcTmplIds;
    std::int32_t mSceneMapId = 0;
    const data::config::SceneTmpl* mSceneTmpl = nullptr;
    engine::Ref<GameTilemap> mTileMap;
    engine::Rect mSceneArea;
    std::uint8_t mCrossSceneType = 0;
    std::optional<std::vector<engine::Vec2>> findMonsterPosition;
    engine::Ref<GameLootList> mLootList;
    std::optional<std::vector<RedSafeArea>> mRedSafeAreaList;
    engine::Ref<GameRedSafeAreaShow> mRedSafeAreaShow;
    engine::Ref<CPlayerEntity> mPlayerActor;
    std::int32_t UpdateSmallMapWait = 0;
    float invokeHotFixOnGameSceneUpdatedInterval = -1;
    float invokeHotFixOnGameSceneUpdatedWait = 50;
    std::any invokeHotFixOnGameSceneUpdatedMethod;

    DAVO_FIELDS(GameScene);
};

}  // namespace game
