#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scheduler.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/MoveController.h"
#include "gameCore/actors/states/AbstractState.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/world/CDirection.h"
#include "gameCore/world/SkillCastParam.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/world/Movement.h"
#include "sulo.CoreModule/TypeUtil.h"

namespace nolt {
struct NET_SIS_get_role_init_state_att;
struct NET_SIS_goto_new_map;
struct NET_SIS_set_role_state;
struct NET_SIS_set_state;
struct NET_SIS_change_pk_state;
struct NET_SIS_change_role_level;
struct NET_SIS_role_dead;
struct NET_SIS_role_revive;
struct NET_SIS_special_move;
}  // namespace nolt

namespace nolt::team {
struct NET_SIS_team_leader_set;
}  // namespace nolt::team

namespace game::data::config {
struct QuestTmpl;
struct SkillTmpl;
}  // namespace game::data::config

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class GameLootItem;
class GameScene;
class PlayerMoveTo;
class AutoFindNpc;
class AutoAttack;
class AutoFight;
class MoveCast;
class AutoQuest;

/// The local player's unit. Other units replay what the server reports; this one is driven here: a machine of
/// prioritised action states moves and animates it, an optional logic state above them decides what to do next, and
/// what it does goes to the server through a small outbox that coalesces and paces the messages. Walks are announced
/// ahead, as the point where the straight walk would end, and again only when the real movement leaves that line.
class CPlayerEntity : public CEntity {
public:
    /// The slots of the action states.
    struct StateCode {
        static constexpr std::uint8_t none = 0;
        static constexpr std::uint8_t idle = 1;
        static constexpr std::uint8_t move = 2;
        static constexpr std::uint8_t moveMoment = 3;
        static constexpr std::uint8_t moveTo = 4;
        static constexpr std::uint8_t injury = 5;
        static constexpr std::uint8_t dead = 6;
        static constexpr std::uint8_t death = 7;
        static constexpr std::uint8_t cast = 8;
        static constexpr std::uint8_t spell = 9;
        static constexpr std::uint8_t specialMoveTeleport = 10;
        static constexpr std::uint8_t specialMoveDash = 11;
        static constexpr std::uint8_t specialMoveRepel = 12;
        static constexpr std::uint8_t stall = 13;
        static constexpr std::uint8_t count = 15;
    };

    /// Anything but none ends the logic state.
    enum class LogicStateUpdateFlag : std::uint8_t { none = 0, finished = 1, collisioningTimeout = 3, invalidPath = 5 };

    /// What the player does next, decided each frame above the action states: fight, quest, walk to somebody.
    class LogicState {
    public:
        virtual ~LogicState() = default;
        virtual void OnEnter() = 0;
        /// `isLockState`: the running action state must not be disturbed.
        virtual LogicStateUpdateFlag OnUpdate(bool isLockState) = 0;
        virtual void OnExit() = 0;
    };

    /// How a walk towards a range ended this frame, for the logic states.
    enum class GoToRangeError : std::uint8_t {
        successed = 0,
        moving = 1,
        targetPathInvalid = 2,
        collisioningTimeout = 3,
        disableMove = 4,
    };

    /// The outbox: at most one pending message of each kind, in the order of their last push. The three messages are
    /// made once and overwritten by every push.
    class SyncOpration {
    public:
        void PushWalk(float px, float py, float pz, float fx, float fz, std::int32_t mapId, std::int32_t instanceId,
                      bool isWalking);
        void PushStand(float px, float py, float pz, float fx, float fz, std::int32_t mapId, std::int32_t instanceId);
        void PushCast(std::int32_t castId, std::int32_t targetId, float x, float y, float z, float fx, float fz,
                      std::int64_t skillConsumeItemId);
        /// Sends the pending messages in order and forgets them; false when there were none. `castSkillId` is the
        /// skill of a cast among them, else 0.
        bool SyncLocalToRemote(std::int32_t& castSkillId);

        std::size_t PendingCount() const { return mCount; }
        const nolt::NET_SIC_mouse_walk& walk() const { return mWalk; }
        const nolt::NET_SIC_stop_walk& stand() const { return mStand; }
        const nolt::NET_SIC_skill& cast() const { return mCast; }

    private:
        enum class Kind : std::uint8_t { walk, stand, cast };

        void Append(Kind kind);

        nolt::NET_SIC_mouse_walk mWalk{};
        nolt::NET_SIC_stop_walk mStand{};
        nolt::NET_SIC_skill mCast{};
        std::array<Kind, 3> mList{};
        std::size_t mCount = 0;
    };

    /// The last announced walk: from s towards e along d. A zero d means that nothing is announced.
    class MoveSynchronizer {
    public:
        explicit MoveSynchronizer(float predictedTolerance) : predictedTolerance(predictedTolerance) {}

        void Update(engine::Vec2 start, engine::Vec2 dir, float distance);
        void Clear();
        /// Whether the player, at p after this frame's step along dir, has left the announcement. `or_` is the share
        /// of the announced walk after which it is renewed.
        bool NeedUpdatePath(engine::Vec2 p, engine::Vec2 dir, float or_) const;
        /// v, or 0 when it lies within the tolerance (the tolerance itself included).
        float IgnoreToleranceValue(float v) const;

        float predictedTolerance;
        engine::Vec2 s{0};
        engine::Vec2 e{0};
        engine::Vec2 d{0};
    };

    /// How far ahead a walk is announced, in world units.
    static constexpr float kPredictDistance = 10;
    /// The share of an announced walk after which it is announced again.
    static constexpr float kPredictRenewShare = 0.8F;
    /// How far a tapped or transported point may be moved onto walkable ground.
    static constexpr float kGroundSnapDistance = 1;
    /// The stop distance of a tap when tapping walks along a path.
    static constexpr float kClickMoveStopDistance = 0.01F;

    CPlayerEntity();
    ~CPlayerEntity() override;

    // Action states.

    /// Enters the state of that slot unless a state of a higher priority runs; `initStateFunc(T&)` fills it first.
    /// For the state that runs already only `initStateFunc` is called.
    template <class T, class Init>
    bool TryChangeState(std::uint8_t stCode, Init&& initStateFunc);
    template <class T>
    bool TryChangeState(std::uint8_t stCode) {
        return TryChangeState<T>(stCode, [](T&) {});
    }
    /// Switches without asking the priorities. Null leaves no state running.
    void SetState(AbstractState* newState);
    /// A code out of range is logged and leaves no state running.
    void SetState(std::uint8_t stCode);
    /// Null when the slot holds no T; `isCurrentState` says whether it runs.
    template <class T>
    T* TryGetState(std::uint8_t stCode, bool& isCurrentState) const;
    bool IsInState(std::uint8_t stCode) const;
    bool IsInState(const AbstractState* state) const { return state && mState == state; }
    AbstractState* CurrentState() const { return mState; }
    /// Dead, dizzy or tied.
    bool disableMove() const;

    // The logic state.

    void SetLogicState(LogicState* state);
    void StopLogicState() { SetLogicState(nullptr); }
    LogicState* CurrentLogicState() const { return mLogicState; }
    /// Walks to the NPC of that template on this map, or travels by posthouse to its map first; false when neither
    /// is possible. The stop distance is not used.
    bool TryStartFindMoveToNpc(std::int32_t npcTmplId, std::int32_t posthouseId, float stopDistance = 0);

    // The automatic fight, the automatic attack and move-and-cast.

    /// Whether the running logic state is the automatic fight.
    bool IsInAutoFight() const;
    void StartAutoFight();
    /// Keeps attacking the current target with the skill; nothing without a skill.
    void StartAutoAttackCurrentTarget(const data::config::SkillTmpl* skill);
    /// Walks into the skill's range of the current target and casts it once; nothing without a skill.
    void StartMoveCastCurrentTarget(const data::config::SkillTmpl* skill);
    /// After a cast of the skill: an attacking skill with automatic attack keeps attacking, a friendly or neutral one,
    /// or one without automatic attack, walks into range and casts once.
    void StartAutoCastLogicState(const data::config::SkillTmpl* skill);
    /// The logic objects, made on first use; null before.
    AutoFight* autoFight() const { return mLogicStateAutoFight.get(); }
    AutoAttack* autoAttack() const { return mLogicStateAutoAttack.get(); }
    MoveCast* moveCast() const { return mLogicStateMoveCast.get(); }

    // The automatic quest.

    /// Runs the quest by itself: to its giver, through its monsters, back to the NPC that takes it. While the
    /// automatic quest runs already, it turns to this quest and goes on, paused or not.
    void StartAutoQuest(const data::config::QuestTmpl& quest);
    /// Whether the running logic state is the automatic quest.
    bool IsInAutoQuest() const;
    /// Made on first use; null before.
    AutoQuest* autoQuest() const { return mAutoQuest.get(); }

    // Set-up and the frame.

    void InitPlayerRole(GameScene& scene, const nolt::NET_SIS_get_role_init_state_att& data,
                        const nolt::NET_SIS_goto_new_map& gotoNewMapData);
    /// Also for a jump within the map.
    void InitPositionRotation(const nolt::NET_SIS_goto_new_map& data);
    /// The scene calls it first of all in its frame.
    void OnPlayerActorUpdate(float dt);
    /// One attribute of the role record or of an attribute change; unknown ids are ignored.
    void SetPlayerRemoteAttribute(std::int32_t attType, std::int32_t attValue);
    /// Whether the mover bumps into units: only when the tuning allows it and the player is not in a safe area.
    void UpdateEnableMoveCollider();

    // Server events about the player.

    void OnChangePKState(const nolt::NET_SIS_change_pk_state& data);
    void OnLevelUp(const nolt::NET_SIS_change_role_level& data);
    void OnRemoteRoleStateChanged(const nolt::NET_SIS_set_role_state& data);
    void OnRemoteStateChanged(const nolt::NET_SIS_set_state& data);
    using CEntity::RemoteSync;
    /// What hit the player shows on it; the health itself comes with the attributes.
    void RemoteSync(const nolt::NET_SIS_role_hp_change& data) override;
    /// The player's team changed.
    void RemoteSync(const nolt::team::NET_SIS_team_leader_set& data);
    /// The server refused a walk and says where the player stands; ignored during a forced move.
    void OnRemoteMoveFailed(const nolt::NET_SIS_move_failed& data);

    // Movement and its announcement.

    /// One step in a direction, announced when it leaves the prediction.
    MoveFlag DoMoveDirectionBySpeed(engine::Vec2 dir, float dt, bool isWalking);
    MoveFlag DoMoveDirectionBySpeed(CDirection dir, float dt, bool isWalking);
    /// One full step towards a point; true when the point lay within the step.
    bool DoMoveToBySpeed(engine::Vec2 dstPoint, float dt, bool isWalking, MoveFlag& moveFlag);
    void SyncLocalMove(engine::Vec2 p, engine::Vec2 d, bool isWalking);
    /// Announces where the player stands; what was announced before no longer holds.
    void SyncLocalStopMove();
    void ResetMoveSynchronizer() { moveSync.Clear(); }
    /// The outbox's flush, every GAMECFG::syncGap seconds.
    void PlayerSyncLocalOpration(float dt);

    // Move requests.

    /// A touch or click on the ground at a point in world units.
    void OnGroundPointDown(const engine::PointerEvent& eventData, engine::Vec2 point);
    void OnGroundPointDownByScreenTouch(engine::Vec2 point);
    void OnGroundPointDownByMouseRightButton(engine::Vec2 point);
    void OnGroundPointDownByMouseLeftButton(engine::Vec2 point);
    /// Walks along a planned path; null when the player may not move, stands there already or is busy.
    PlayerMoveTo* TryStartMoveTo(engine::Vec2 p, float stopDistance);
    /// A short step towards a point.
    bool TryStartMoveMoment(engine::Vec2 p);
    /// Walks as the joystick steers.
    bool TryStartMove();
    /// Asks to travel to a posthouse, at most once in two seconds; the NPC is not sent.
    void TryRequestPosthouseTeleport(std::int32_t npcId, std::int32_t posthouseId);
    /// Seconds until a posthouse request may go out again; 0 when it may now.
    double PosthouseRequestWaitTime() const;
    /// Walks into a circle around a point, for the logic states; forced, unlike the requests above.
    GoToRangeError GoToPointRange(engine::Vec2 point, float ar, float collisionTimeout);

    // Target.

    CEntity* currentTarget() const { return mCurrentTarget.Get(); }
    void SetCurrentTarget(CEntity* target, bool isAutoSelect);
    /// Whether the player may attack the unit now, by its kind, its owner and the player's PK mode.
    bool IsCanbeEnemyTarget(const CEntity& ga) const;
    /// Whether the unit of that id is in the player's team.
    bool IsMyTeammates(std::int32_t unitId) const;
    /// A unit that the player clicked to attack becomes the target, as if chosen automatically, and is attacked with
    /// the last automatic-attack skill cast, or else the normal attack.
    void StartAutoAttackTarget(CEntity* tar);
    bool isAutoSelectCurrentTarget() const { return mIsAutoSelectCurrentTarget; }

    // Target choice and distances.

    /// A creature without an owner is selected: the automatic fight starts by attacking it.
    bool IsCurrentTargetIsEnemy() const;
    /// The nearest attackable role within the area, skipping those picked less than `sameSelectTimeInterval` seconds
    /// ago (0: none skipped).
    CEntity* TryAutoSelectOtherRoleEnemy(float autoLockTargetArea, float sameSelectTimeInterval);
    /// The nearest attackable creature within the area. `onlyMonsterTmpls` (null: any) limits the templates;
    /// `excludeOthersBelongingMonster` skips those whose loot goes to somebody else; `isInAutoFight` takes only
    /// ordinary monsters.
    CEntity* TryAutoSelectMonsterEnemy(float autoLockTargetArea, float sameSelectTimeInterval,
                                       const std::unordered_set<std::int32_t>* onlyMonsterTmpls,
                                       bool excludeOthersBelongingMonster, bool isInAutoFight);
    /// A role first, else a creature.
    CEntity* TryAutoSelectEnemy(float autoLockTargetArea, float sameSelectTimeInterval,
                                bool excludeOthersBelongingMonster);
    /// The next-target button: repeated presses walk through the enemies around the player, nearest first. False
    /// when nothing new was found; the target then stays.
    bool TryAutoSelectNextEnemyTarget(float sameSelectTimeInterval, bool excludeOthersBelongingMonster);
    /// The same over creatures only, for the automatic logic.
    bool TryAutoSelectNextMonsterEnemyTarget(float sameSelectTimeInterval,
                                             const std::unordered_set<std::int32_t>* onlyMonsterTmpls,
                                             bool excludeOthersBelongingMonster, bool isInAutoFight);
    /// Who the skill would go to without a target: the player itself for a friendly skill, else the nearest enemy
    /// within its reach; null for a skill that aims at nobody.
    CEntity* TryAutoSelectSkillTarget(const data::config::SkillTmpl& skill);
    /// A skill button was pressed: a hostile skill drops an automatic target that has wandered off, and a missing or
    /// dead target is replaced by an automatic choice.
    void TryAdjustSkillTarget(const data::config::SkillTmpl& skill);
    /// A friendly choice is always the player itself.
    CEntity* TryAutoSelectFriend(float autoLockTargetArea);
    /// Squared distance over x, y and the drawing depth.
    float SqrDistanceTo(const CEntity& ga) const;
    /// Within `range` over x, y and the drawing depth; false for null.
    bool IsInArea(const CEntity* ga, float range) const;
    /// Within `distance` of the unit's edge from the player's edge, on the ground.
    bool IsUnitInAreaRange(float distance, const CEntity& unit) const;
    /// How far apart the centres are when the player's edge lies `distance` from the unit's edge.
    float EdgeReach(float distance, const CEntity& unit) const;
    /// When a next-target choice last picked each unit, in real seconds.
    std::map<std::int32_t, float> autoSelectTargetRecord;

    // Casting.

    /// Why a cast may not go; each has its tip.
    enum class CastError : std::uint8_t {
        None = 0,
        InCDing = 1,
        MPLacked = 2,
        ItemLacked = 3,
        TargetCannotBeAttacked = 4,
        TargetIsEmpty = 5,
        TargetOutOfRange = 6,
    };

    /// Cooldown, mana and the item that the skill uses up, which goes into the param.
    CastError CheckSkillCastPrecondition(const data::config::SkillTmpl& skill, SkillCastParam& param) const;
    /// The checks, then the target, point and direction by the skill's kind of aim.
    CastError PrepareSkillCast(const data::config::SkillTmpl& skill, SkillCastParam& param) const;
    /// Puts the cast into the outbox; false for a repeat of a cast that left less than a moment ago. A skill with an
    /// action stops a walk and starts the global cooldown either way.
    bool RequestCast(const data::config::SkillTmpl& skillTmpl, const SkillCastParam& param);
    static void ShowCastErrorTips(const data::config::SkillTmpl& skill, CastError err);
    /// Takes the cast that a skill button left waiting and casts it, walking into range first when it has to; true
    /// when the waiting cast was used up.
    bool TryDoCast();
    /// The server's answer to the player's own cast.
    void OnSyncSkillCast(const nolt::NET_SIS_skill& data);
    /// Enters the cast or the channel that the server confirmed; false when nothing shows.
    bool TryStartCast(const nolt::NET_SIS_skill& data);
    /// While standing: the buffs and summons chosen for automatic use, when they are missing.
    void TryAutoUseSkill();
    bool TryAutoUseBuffSkill(const data::config::SkillTmpl& st);
    bool TryAutoUseSummonSkill(const data::config::SkillTmpl& st);
    /// Some pet of the player has a monster template in [minMonsterId, maxMonsterId].
    bool IsPetlistContains(std::int32_t minMonsterId, std::int32_t maxMonsterId) const;
    /// The automatic fight's next skill, with the param filled; null when the player should wait.
    const data::config::SkillTmpl* SelectAutoFightSkill(SkillCastParam& param);
    /// Enemies within r of the current target, the target itself among them; 0 without a target.
    std::int32_t GetCurrentTargetNearEnemyCount(float r);
    /// The first learned skill at its learned level; null without skills.
    static const data::config::SkillTmpl* GetNormalAttackSkill();
    /// The last learned active skill that is ready, affordable and aims at an enemy unit.
    const data::config::SkillTmpl* SeletNextAutoAttackSkill() const;
    static float GetSkillCastRange(const data::config::SkillTmpl& st);
    /// Whether the unit lies beyond the skill's reach, measured between the two bodies' edges.
    bool IsOutOfSkillAreaRange(const data::config::SkillTmpl& st, const CEntity& ga) const;
    /// Walks into the skill's reach of the target, for the logic states; forced, like `GoToPointRange`.
    GoToRangeError GoToSkillCastRange(const data::config::SkillTmpl& st, const CEntity& target, float collisionTimeout);
    /// Walks to within `distance` of the unit's edge.
    GoToRangeError GoToUnitRange(const CEntity& unit, float distance, float collisionTimeout);
    /// The skill that attacking a clicked unit uses.
    const data::config::SkillTmpl* preCastAutoAttackSkill = nullptr;

    // Forced moves, death, revival and pickup.

    /// A dash, a push-back or a jump that the server imposes. The dash and the push give way to death and stalls;
    /// the jump does not.
    void OnForceMove(const nolt::NET_SIS_special_move& data);
    /// The player died: it falls, stops whatever its logic did, and unless it may revive where it lies the death
    /// notice follows, naming the killer and what the player dropped.
    void OnDead(const nolt::NET_SIS_role_dead& data);
    /// The player stands again where the server says.
    void OnRevive(const nolt::NET_SIS_role_revive& data);
    /// After that much game time the death notice opens, if the player is still dead. What it tells of the killer
    /// (null: nobody) is taken now.
    void DelayShowPlayerDeadMessageBox(const CEntity* killer, float delayTime, bool isNormalRelive,
                                       std::optional<std::string> appendInfo);
    /// Asks for one ground item in reach, at most once in GAMECFG::pickupGapTicks; says in the message log how long
    /// an item in sight must still wait.
    void TryPickupItem();
    /// In the plane of the scene.
    float GetSqrMagnitudeToLootItem(const GameLootItem& item) const;
    /// The line in the message log that an item is not to be taken yet, `lastTime` from `ct`; at most one line in
    /// GAMECFG::pickupGapTicks.
    void ShowPickupError(ServerTime::UtcTime ct, std::chrono::milliseconds lastTime);

    /// Server-corrected UTC times of the last pickup request and of the last refusal shown.
    ServerTime::UtcTime prePickupItemTime = ServerTime::MinUtcDate;
    ServerTime::UtcTime preShowPickupErrorTime = ServerTime::MinUtcDate;

    std::int32_t pkMode = 0;
    std::int32_t mapId = 0;
    std::int32_t mapInstanceId = 0;
    /// Seconds of global cooldown left.
    float gcd = 0;
    bool isHadInited = false;
    /// The player's pets in the scene, kept by the scene.
    std::vector<engine::Ref<CEntity>> petList;
    MoveSynchronizer moveSync;
    SyncOpration playerSyncOpration;
    /// Seconds since the outbox last sent.
    float syncLocalWaitTimer = 0;
    /// Real time when the cast of a skill template last left.
    std::map<std::int32_t, float> preCastSkillTime;
    /// Real time of the last posthouse request.
    double prePosthouseTeleportTime = std::numeric_limits<double>::lowest();

    MoveController* moveController() const { return mMoveController.Get(); }

private:
    /// Logs a code out of range.
    static bool CheckStateCode(std::uint8_t stCode);
    static void LogStateMismatch(const std::string& className, std::uint8_t stCode);
    void InitStates();
    void UpdateHpPercent() override;
    /// The potions of the role's settings whose health threshold the share just fell through; at most one fires.
    void TryAutoUseOnHpFall(float before, float after);
    /// Puts the player on walkable ground at the point, facing along the vector.
    void PlaceAt(engine::Vec2 pos, engine::Vec2 face);
    bool IsControlMoving() const;
    /// A touch or a right click: the logic state gives way and the player walks there.
    void OnGroundPoint(engine::Vec2 point, bool clearTarget);

    // Death.
    /// The pending death notice; a revival or a new death drops it.
    engine::Ref<engine::Task> mDeadNotifyTask;

    std::array<std::unique_ptr<AbstractState>, StateCode::count> states;
    AbstractState* mState = nullptr;
    LogicState* mLogicState = nullptr;
    std::unique_ptr<AutoFindNpc> mAutoFindNpc;
    // The automatic fight, the automatic attack and move-and-cast.
    bool IsAutoFight(const LogicState* state) const;
    std::unique_ptr<AutoAttack> mLogicStateAutoAttack;
    std::unique_ptr<AutoFight> mLogicStateAutoFight;
    std::unique_ptr<MoveCast> mLogicStateMoveCast;
    // The automatic quest.
    std::unique_ptr<AutoQuest> mAutoQuest;
    engine::Ref<MoveController> mMoveController;
    engine::Ref<CEntity> mCurrentTarget;
    bool mIsAutoSelectCurrentTarget = false;

    // Target choice and casting.

    /// The units whose colliders lie within the circle on those layers, at most kColliderCacheSize of them.
    std::span<engine::Collider*> OverlapUnits(engine::Vec2 center, float radius, std::string_view layer);
    static constexpr std::size_t kColliderCacheSize = 256;
    /// The nearest unit of the colliders found that `accept` takes and that may be attacked, skipping those picked
    /// less than `sameSelectTimeInterval` seconds ago. The slots of `found` are cleared.
    template <class Accept>
    CEntity* NearestEnemy(std::span<engine::Collider*> found, float sameSelectTimeInterval, const Accept& accept) const;
    /// The forced walk of the approaches: the running walk takes the new point, or one starts.
    GoToRangeError WalkIntoRange(engine::Vec2 point, float stopDistance, float collisionTimeout);
    /// The overlap queries' scratch, made on first use.
    std::unique_ptr<std::array<engine::Collider*, kColliderCacheSize>> colliderCache;

    DAVO_FIELDS(CPlayerEntity);
};

template <class T, class Init>
bool CPlayerEntity::TryChangeState(std::uint8_t stCode, Init&& initStateFunc) {
    if (!CheckStateCode(stCode)) return false;
    auto* newState = dynamic_cast<T*>(states[stCode].get());
    if (!newState) {
        LogStateMismatch(sulo::TypeUtil::ShortName(typeid(T)), stCode);
        return false;
    }
    if (mState && mState->priority() > newState->priority()) return false;
    initStateFunc(*newState);
    SetState(newState);
    return true;
}

template <class T>
T* CPlayerEntity::TryGetState(std::uint8_t stCode, bool& isCurrentState) const {
    isCurrentState = false;
    if (stCode >= StateCode::count) return nullptr;
    auto* state = dynamic_cast<T*>(states[stCode].get());
    isCurrentState = state && mState == state;
    return state;
}

}  // namespace game
