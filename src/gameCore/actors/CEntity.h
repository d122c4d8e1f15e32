#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameBase/Deque.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/world/CDirection.h"
#include "gameProtocal/skill/Buffs.h"

namespace engine {
class BoxCollider;
class Node;
}  // namespace engine

namespace nolt {
struct NET_SIS_avatar_equip;
struct NET_SIS_avatar_equip_change;
struct NET_SIS_change_creuture_adscription;
struct NET_SIS_change_pk_value;
struct NET_SIS_change_role_level;
struct NET_SIS_mutiple_remote_att_change;
struct NET_SIS_remote_role_guild_info_change;
struct NET_SIS_role_dead;
struct NET_SIS_role_hp_change;
struct NET_SIS_role_revive;
struct NET_SIS_role_title_change_broad;
struct NET_SIS_set_role_state;
struct NET_SIS_set_state;
struct NET_SIS_single_remote_att_change;
struct NET_SIS_skill;
struct NET_SIS_special_move;
struct NET_SIS_synchronize_stand;
struct NET_SIS_synchronize_walk;
struct tagRemoteCreatureData;
struct tagRemoteRoleData;
}  // namespace nolt

namespace game {

namespace data::config {
struct MonsterTmpl;
struct SkillTmpl;
}  // namespace data::config

class CPlayerEntity;
class GameScene;
class GameSceneFrameUpdatedData;
class HeadText;

/// A unit of the loaded map: a monster, an NPC, a pet or another creature, another player's role, and through
/// CPlayerEntity the local player. It sits on its own node beside its avatar. Units other than the local player decide
/// nothing themselves: the server's messages push behaviours into their queue, and the frame plays them out.
class CEntity : public engine::Component {
public:
    /// One queued action of a unit other than the local player.
    class IBehaviour {
    public:
        virtual ~IBehaviour() = default;

        /// The depth bias that the unit takes while it runs.
        virtual float GetZBaseOrder() = 0;
        /// False: it cannot start and is dropped at once.
        virtual bool OnStart(CEntity& actor) = 0;
        /// True: finished.
        virtual bool OnUpdate(CEntity& actor, float dt) = 0;
        virtual bool IsReplaceBySpecialMove() = 0;
        /// Gives a pooled object back; shared ones stay as they are.
        virtual void Recycle() = 0;
    };

    /// The name plate over a stalling role.
    class IStallInfo {
    public:
        virtual void SetStallName(const std::optional<std::string>& stallName) = 0;
        /// Places it at its unit's stall anchor; called every frame.
        virtual void UpdatePosition() = 0;

    protected:
        ~IStallInfo() = default;
    };

    /// Where stall plates come from: the interface installs one. Without one, no unit shows a plate.
    class IStallInfoPanel {
    public:
        static IStallInfoPanel* Installed();
        static void Install(engine::Ref<IStallInfoPanel> panel);

        /// A free plate attached to the unit and shown, or null.
        virtual engine::Ref<IStallInfo> Aquire(CEntity& unit) = 0;
        virtual void Recycle(IStallInfo& plate) = 0;

    protected:
        ~IStallInfoPanel() = default;
    };

    /// The kind of health bar; the values index the bar sprites.
    enum class ShowHpBarType : std::uint8_t { None = 0, Enemy = 1, Friend = 2, Neutral = 3 };

    // Minimap marks.
    static constexpr std::int8_t kSmallMapNone = -1;
    static constexpr std::int8_t kSmallMapPlayer = 0;
    static constexpr std::int8_t kSmallMapTeammate = 1;
    static constexpr std::int8_t kSmallMapEnemyRole = 2;
    static constexpr std::int8_t kSmallMapOtherRole = 3;
    static constexpr std::int8_t kSmallMapOwnPet = 4;
    static constexpr std::int8_t kSmallMapNpc = 5;
    static constexpr std::int8_t kSmallMapCreature = 6;

    // The body of every role. The figures of the roles stand about half a unit tall, and the health bar rests on the
    // head, under the name.
    static constexpr float kDefaultHeight = 0.55F;
    static constexpr float kDefaultRadius = 0.3F;
    /// Where hit numbers show above a unit.
    static constexpr engine::Vec3 damagePositionOffset{0, 0.7F, 0};
    /// Where experience numbers show above the local player.
    static constexpr engine::Vec3 expPositionOffset{0, 0.35F, 0};
    // Heights of the overlay anchors above the head. The label's name line starts just over the top of the bar.
    static constexpr float OFF_HPBAR = 0;
    static constexpr float OFF_HEADTEXT = 0.05F;
    static constexpr float OFF_STALLINFO = 0.1F;

    /// A unit, owner, team or guild id of 0 or -1 names none.
    static constexpr bool IsNoId(std::int32_t id) { return id == 0 || id == -1; }
    /// Speeds and attack acceleration come in ten-thousandths.
    static constexpr float kAttributeScale = 0.0001F;
    /// The value's share of its maximum, from 0 to 1; 0 for a maximum of 0 or less, so that a bar never shows NaN.
    static float Ratio(std::int32_t value, std::int32_t maximum);

    CEntity();
    ~CEntity() override;
    CEntity(const CEntity&) = delete;
    CEntity& operator=(const CEntity&) = delete;

    // Set-up and state, by the scene

    void InitRole(GameScene& battleScene, const nolt::tagRemoteRoleData& data);
    void InitMonster(GameScene& battleScene, const nolt::tagRemoteCreatureData& data,
                     const data::config::MonsterTmpl& tmpl);
    void ApplyProperty(const nolt::tagRemoteRoleData& data);
    void ApplyProperty(const nolt::tagRemoteCreatureData& data);
    void OnSceneUpdate(float dt, const GameSceneFrameUpdatedData& fud);
    /// Clears the unit and gives its node back to the unit pool.
    void OnRemoteRemoved();

    // Synchronisation, by the dispatcher

    void RemoteSync(const nolt::NET_SIS_change_role_level& data);
    void RemoteSync(const nolt::NET_SIS_change_pk_value& data);
    void RemoteSync(const nolt::NET_SIS_role_title_change_broad& data);
    void RemoteSync(const nolt::NET_SIS_remote_role_guild_info_change& data);
    void RemoteSync(const nolt::NET_SIS_set_role_state& data);
    void RemoteSync(const nolt::NET_SIS_set_state& data);
    void RemoteSync(const nolt::NET_SIS_mutiple_remote_att_change& data);
    void RemoteSync(const nolt::NET_SIS_single_remote_att_change& data);
    void RemoteSync(const nolt::NET_SIS_avatar_equip_change& data);
    void RemoteSync(const nolt::NET_SIS_avatar_equip& data);
    /// Hit feedback; the local player has its own.
    virtual void RemoteSync(const nolt::NET_SIS_role_hp_change& data);
    void ChangeTeamId(std::int32_t newTeamId);
    void ChangeSpouseId(std::int32_t uid);
    /// Attribute ids are those of other units' records (hp max 0, hp 1, mp max 2, mp 3, speed 5, attack speed 19),
    /// which differ from the own role's.
    void SetRemoteAttribute(std::int32_t attType, std::int32_t attValue);

    // Place and shape

    void SetPosition(engine::Vec2 pos);
    /// Only what depends on the cell underfoot; for a unit that moves its own node.
    void OnPositionChanged(engine::Vec2 pos);
    void SetBaseZOrder(float zOrder);
    /// A zero vector, or one that is not a number, keeps the facing.
    void SetDirection(engine::Vec2 d2);
    void SetDirection(CDirection direction);
    void SetPositionDirection(engine::Vec2 pos, engine::Vec2 d2);
    engine::Vec2 GetDirectionV2() const;
    /// The vector from the unit to the point, not its length.
    engine::Vec2 GetDistanceTo(engine::Vec2 dstPos) const;
    /// The facing when the scene has no such unit.
    engine::Vec2 GetLookAtTargetUnitDirection(std::int32_t targetUnitId) const;
    /// The facing when the point is where the unit stands.
    engine::Vec2 GetLookAtPointDirection(engine::Vec2 point) const;
    void SetBodySize(const data::config::MonsterTmpl& tmpl);
    void SetBodySize(float h, float r);
    /// 0 or less gives 1.
    void SetBodyScale(float s);
    virtual void OnBodySizeChanged();
    void EnableCollider();
    void DisableCollider();
    void IgnoreColliderBlock(bool isIgnore);
    /// Gives every object below the unit's node back to the content pool.
    void ClearChildNodes();

    // Anchors of overlays and effects

    engine::Vec3 GetHpBarPosition() const;
    engine::Vec2 GetHpBarScreenPosition() const;
    engine::Vec3 GetHeadInfoPosition() const;
    engine::Vec2 GetHeadInfoScreenPosition() const;
    engine::Vec2 GetStallTittleScreenPosition() const;
    /// The start type is not used.
    engine::Vec3 GetBallisticCastPosition(std::int32_t startPositionType) const;
    engine::Vec3 GetBallisticHitPosition() const;
    /// Of the position raised by the offset; (0, 0) without a scene camera.
    engine::Vec2 GetScreenPosition(engine::Vec3 offset) const;
    void ShowHpBar() { isShowHpBar = true; }
    void HideHpBar() { isShowHpBar = false; }

    // The behaviour queue

    void InitBehaviour(engine::Vec2 moveTargetPoint);
    void StartBehaviour(IBehaviour& bev);
    void StartNextBehaviour();
    /// Clears the queue, then starts it.
    void ResetStartBehaviour(IBehaviour& bev);
    /// The last pending one, else the running one; may be null.
    IBehaviour* GetLastBehaviour() const;
    /// Not when it is already the last.
    void PushBehaviour(IBehaviour& bev);
    void ClearBehaviourSequence();
    void StartBehaviourMove(engine::Vec2 dst);
    /// Only an idle creature flinches.
    bool TryPushInjury();
    IBehaviour* CurrentBehaviour() const { return mCurBev; }
    float CurrentBehaviourLastTime() const { return currentBehaviourLastTime; }
    bool HasBehaviourSequence() const { return mBehaviourSequence.has_value(); }

    void PushBevMove(engine::Vec2 p, engine::Vec2 d, float moveTime);
    void PushBevMoveOtherPlayerRole(engine::Vec2 p, engine::Vec2 d, float moveTime, bool isWalking);
    void PushBevStand(engine::Vec2 p, engine::Vec2 d);
    void PushBevStandOtherPlayerRole(engine::Vec2 p, engine::Vec2 d);
    void PushBevMove(const nolt::NET_SIS_synchronize_walk& data);
    void PushBevStand(const nolt::NET_SIS_synchronize_stand& data);
    void PushBevSpecialMove(const nolt::NET_SIS_special_move& data);
    /// Only for a message without an error code.
    void PushBevCast(const nolt::NET_SIS_skill& data);
    void PushBevDead(const nolt::NET_SIS_role_dead& data);
    /// Only for a message without an error code.
    void PushBevRevive(const nolt::NET_SIS_role_revive& data);

    // Labels

    void ShowHeadInfo();
    void HideHeadInfo();
    void SetupHeadInfoText();
    void SetHeadInfoNameDirty() { isHeadInfoNameDirty = true; }
    void SetHeadInfoTittleDirty() { isHeadInfoTittleDirty = true; }
    void TrySetupActorName();
    void TrySetupGuildName();
    void TrySetupSpouseName();
    std::string GetHeadNameText() const;
    std::string GetHeadTittleText() const;
    void ShowStallInfo();
    void HideStallInfo();
    void SetStallName(const std::optional<std::string>& stallName);
    HeadText* HeadInfo() const { return headInfo.Get(); }
    IStallInfo* StallInfo() const { return stallInfo.Get(); }

    // Kinds

    ShowHpBarType GetShowTypeHpBar() const;
    std::int8_t GetShowTypeInSmallMap() const;
    bool IsCanbePlayerAutoSelectEnemy() const;

    // Buffs

    void InitBuffList(const std::vector<nolt::tagBuffMsgInfo>& data);
    void AddBuff(const nolt::tagBuffMsgInfo& buff);
    void RemoveBuff(std::int32_t buffTmplId);
    void UpdateBuff(const nolt::tagBuffMsgInfo& buff);
    void ClearBuffList();
    bool ExistedBuff(std::int32_t buffGroupId) const;
    void RefreshBuffShow();
    const std::vector<nolt::tagBuffMsgInfo>& BuffList() const { return buffList; }

    // Loot

    bool IsMonsterLootBelongToPlayer() const;
    void UpdateLootBelong(const nolt::NET_SIS_change_creuture_adscription& data);

    // Casts, sounds and input

    static GameAvatar::AnimState GetSkillAction(const data::config::SkillTmpl& skillTmpl);
    void PlaySkillEffect(const data::config::SkillTmpl& skillTmpl, float playSpeed, std::int32_t targetUnitId,
                         engine::Vec2 targetDirection, engine::Vec2 targetPoint);
    void PlaySkillAudio(const data::config::SkillTmpl& skillTmpl);
    void PlayDeadAudio();
    void PlayNpcAudio();
    /// An effect that follows the unit, at a play speed.
    void PlayEffectOnSelf(std::int32_t effectId, float playSpeed);
    /// An effect on the ground at a point, turned to a direction.
    void PlayEffectAt(std::int32_t effectId, engine::Vec2 point, engine::Vec2 direction);
    /// The skill's projectile from the unit towards the target unit, or into the void when it has left.
    void LaunchBallistic(const data::config::SkillTmpl& skillTmpl, std::int32_t targetUnitId);
    /// A tap or click on the unit, with the pressed button (a finger counts as the left), at a world point.
    void OnClicked(engine::MouseButton button, engine::Vec2 point);
    void OnClickedByScreenTouch();
    void OnClickedByMouseLeftButton();
    void OnClickedByMouseRightButton();
    void TryOpenMyNpcView();

    // Properties

    bool HadReleased() const { return uid == 0; }
    bool IsPlayerActor() const;
    bool IsOtherRoleActor() const;
    bool IsRoleActor() const;
    bool IsMonster() const;
    bool IsSkillBody() const;
    bool IsNpc() const;
    bool IsInteractiveElements() const;
    bool Dead() const;
    bool IsStalling() const;
    engine::Vec2 Position() const;
    CDirection Direction() const { return dir; }
    engine::Vec2 DirectionV2() const { return GetDirectionV2(); }
    engine::Vec2 Scale() const;
    std::int32_t BehaviourSequenceSize() const { return mBehaviourSequence ? mBehaviourSequence->Count() : 0; }
    GameScene* Scene() const { return mScene.Get(); }
    engine::Node& Trans() const { return GetNode(); }
    GameAvatar& Avatar();
    engine::BoxCollider* Collider() const { return mCollider.Get(); }
    /// The scene's local player, or null.
    CPlayerEntity* ScenePlayer() const;
    /// The scene's local player as a unit, or null.
    CEntity* PlayerUnit() const;
    /// A unit of the unit's scene, or null.
    CEntity* FindSceneUnit(std::int32_t unitId) const;

    // What the server says about the unit; the views read these.

    /// A role's from the name cache, a creature's from its template; nothing while the cache lacks it.
    std::optional<std::string> actorName;
    std::int32_t uid = 0;
    float moveSpeed = 0;
    std::uint8_t sex = 0;
    std::int32_t prof = 0;
    std::int32_t level = 0;
    std::int32_t pkValue = 0;
    std::int32_t tittleId = 0;
    std::int32_t tittleId1 = 0;
    std::int32_t tittleId2 = 0;
    std::int32_t hpMax = 0;
    std::int32_t hp = 0;
    float hpPercent = 1;
    std::int32_t mpMax = 0;
    std::int32_t mp = 0;
    float mpPercent = 1;
    float attackAcceleration = 0;
    std::int32_t dwState = 0;
    std::int64_t n64RoleState = 0;
    std::int32_t teamId = 0;
    std::int32_t guildId = 0;
    std::int32_t guildTag = 0;
    std::optional<std::string> guildName;
    std::uint8_t mActorType = 0;
    bool isShowHpBar = false;
    /// 0 none, 1 the local player, 2 other roles, 3 creatures.
    std::uint8_t shadowLevel = 0;
    /// 24-bit RGB.
    std::int32_t monsterNameColor = kDefaultMonsterNameColor;
    const data::config::MonsterTmpl* monsterTmpl = nullptr;
    std::int32_t lootBelong = 0;
    std::int32_t monsterHost = 0;
    std::int32_t spouseId = 0;
    std::optional<std::string> spouseName;
    std::int32_t crossServId = 0;
    float zBaseOrder = 0;
    bool inAlphaZone = false;
    CDirection dir = CDirection::Up;
    float preNpcSpeekTime = kNpcSpeekNever;
    float bodyHeight = kDefaultHeight;
    float bodyRadius = kDefaultRadius;
    float bodyScale = 1;

protected:
    /// The values that both numberings of attributes carry, the own role's and other units'.
    enum class Vital : std::uint8_t { MaxHp, Hp, MaxMp, Mp, MoveSpeed, AttackAcceleration };

    void OnCreated() override;

    /// Stores one such value and keeps the shares of health and mana current.
    void SetVital(Vital vital, std::int32_t value);
    /// After the health or its maximum changed; the local player also watches for low health.
    virtual void UpdateHpPercent();

    /// Whether the unit may go to a point that the server names: one that is a number and, on a map with a grid,
    /// lies on it. A refusal is logged once in each of the unit's lives.
    bool AcceptsPlace(engine::Vec2 pos);

    /// Makes the avatar on first need: a unit's methods may run before its node shows.
    void EnsureParts();
    /// What a unit keeps of no earlier life: every field back to its first value.
    void ResetState();

    engine::Ref<GameScene> mScene;
    engine::Ref<GameAvatar> avatar;
    engine::Ref<engine::BoxCollider> mCollider;
    engine::Ref<HeadText> headInfo;
    bool isHeadInfoNameDirty = false;
    std::optional<std::string> headInfoNameStr;
    bool isHeadInfoTittleDirty = false;
    std::optional<std::string> headInfoTittleStr;
    engine::Ref<IStallInfo> stallInfo;
    std::vector<nolt::tagBuffMsgInfo> buffList;
    std::optional<gamebase::Deque<IBehaviour*>> mBehaviourSequence;
    IBehaviour* mCurBev = nullptr;
    float currentBehaviourLastTime = 0;

private:
    static constexpr std::int32_t kDefaultMonsterNameColor = 0xFF0000;
    static constexpr float kNpcSpeekNever = -5;

    void ApplyPlace(float x, float z, float faceX, float faceY, const std::vector<std::int32_t>& atts,
                    std::int32_t state);
    void PlaceNode(engine::Vec2 pos);
    /// A pet's collider may let units through, as the tuning says.
    bool LetsUnitsPass() const;
    /// Whether the local player may attack the unit, and whether it is in the player's team.
    bool IsCanbeEnemyOfPlayer() const;
    bool IsTeammateOfPlayer() const;
    void PlayAtUnit(std::string_view audioName) const;

    bool isRefusedPlaceLogged = false;

    DAVO_FIELDS(CEntity);
};

}  // namespace game
