/*
 * Keeps one unit of the map in step with the server: a record sets it up, messages change its
 * fields, and the frame update renews stale labels and plays the behaviour queue. Message handlers
 * mostly store values and mark labels dirty, and OnSceneUpdate turns the marks into text. Units
 * are pooled, so InitRole and InitMonster first clear the previous life, and OnRemoteRemoved
 * empties the unit before handing it back. The node's local position is the record of where the
 * unit stands; depth, overlay anchors and effect anchors are worked out from it.
 */
#include "gameCore/actors/CEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "gameBase/ABObjectPool.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntityPool.h"
#include "gameCore/actors/behaviours/BehaviourStall.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/world/CDirectionHelper.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameSceneFrameUpdatedData.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/title/Titles.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace game {
namespace {

// Compared with a squared length, so a vector shorter than 0.00001 counts as having no direction.
constexpr float kLeastDirection = 1e-10F;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

DAVO_COMPONENT(CEntity, engine::Component);

float CEntity::Ratio(std::int32_t value, std::int32_t maximum) {
    if (maximum <= 0) return 0;
    // The value and its maximum arrive separately and may disagree for a while, hence the clamp:
    // 150 of 100 gives 1, and -5 of 100 gives 0.
    return std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.0F, 1.0F);
}

CEntity::CEntity() = default;
CEntity::~CEntity() {
    // A unit that goes with its map gives its pooled behaviours back, and its plate, which the interface keeps.
    ClearBehaviourSequence();
    HideStallInfo();
}

void CEntity::OnCreated() {
    EnsureParts();
}

void CEntity::EnsureParts() {
    if (avatar) return;
    // An avatar that the node already carries is taken over, so that the node does not end up with
    // two.
    auto* own = GetNode().GetComponent<GameAvatar>();
    if (!own) own = &GetNode().AddComponent<GameAvatar>();
    avatar = engine::Lasting(own);
}

GameAvatar& CEntity::Avatar() {
    EnsureParts();
    return *avatar;
}

// Fields that only one kind of unit fills have to be cleared here, or a monster from the pool
// would keep a role's guild or spouse. The scene, the head label, the stall plate and the
// behaviour queue are not touched; OnRemoteRemoved deals with those.
void CEntity::ResetState() {
    actorName.reset();
    uid = 0;
    moveSpeed = 0;
    sex = 0;
    prof = 0;
    level = 0;
    pkValue = 0;
    tittleId = tittleId1 = tittleId2 = 0;
    hpMax = hp = 0;
    hpPercent = 1;
    mpMax = mp = 0;
    mpPercent = 1;
    attackAcceleration = 0;
    dwState = 0;
    n64RoleState = 0;
    teamId = 0;
    guildId = 0;
    guildTag = 0;
    guildName.reset();
    mActorType = Constants::kActorTypeMonster;
    isShowHpBar = false;
    shadowLevel = 0;
    monsterNameColor = kDefaultMonsterNameColor;
    monsterTmpl = nullptr;
    lootBelong = 0;
    monsterHost = 0;
    spouseId = 0;
    spouseName.reset();
    crossServId = 0;
    zBaseOrder = 0;
    inAlphaZone = false;
    dir = CDirection::Up;
    preNpcSpeekTime = kNpcSpeekNever;
    bodyHeight = kDefaultHeight;
    bodyRadius = kDefaultRadius;
    bodyScale = 1;
    isHeadInfoNameDirty = false;
    headInfoNameStr.reset();
    isHeadInfoTittleDirty = false;
    headInfoTittleStr.reset();
    buffList.clear();
    currentBehaviourLastTime = 0;
    isRefusedPlaceLogged = false;
    Avatar().ClearBuffEffectShow();
    // A collider kept from a larger creature takes the default body again.
    OnBodySizeChanged();
}

// Set-up

void CEntity::InitRole(GameScene& battleScene, const nolt::tagRemoteRoleData& data) {
    EnsureParts();
    // Has to come before the record is read, as it would wipe the values stored below.
    ResetState();
    GetNode().SetLayer(engine::Layer::Define("OtherPlayer"));
    shadowLevel = 2;
    mActorType = Constants::kActorTypeOtherRole;
    mScene = &battleScene;
    crossServId = data.dwWorldId;
    uid = data.dwID;
    level = data.nLevel;
    prof = data.eClassType;
    sex = data.Avatar.bySex;
    spouseId = data.dw_spouseID;
    // The scene and the uid are already set: the check of the place reads the map's area from the
    // one and logs the other.
    ApplyProperty(data);
    // ResetState puts back only the field. This call also resets the node, which may still have
    // the scale of a creature.
    SetBodyScale(1);
    // The name is looked up for the uid, so the ids come first. If the cache lacks it,
    // OnSceneUpdate tries again once the name arrives.
    TrySetupActorName();
    TrySetupSpouseName();
    pkValue = data.iPKValue;
    tittleId = data.u16CurActTitleID0;
    tittleId1 = data.u16CurActTitleID1;
    tittleId2 = data.u16CurActTitleID2;
    n64RoleState = data.n64RoleState;
    monsterHost = 0;
    monsterTmpl = nullptr;
    guildId = data.dwGuildID;
    guildTag = data.n8GuidTag;
    teamId = data.dwTeamID;
    TrySetupGuildName();
    EnableCollider();
    IgnoreColliderBlock(false);
    SetBodySize(kDefaultHeight, kDefaultRadius);
    // While other players are hidden the label stays away, and OnSceneUpdate brings it out when
    // that setting changes.
    if (!GameScene::IsOtherPlayerHidden()) ShowHeadInfo();
    InitBehaviour({data.destfPos0, data.destfPos2});
    InitBuffList(data.Buff);
    avatar->InitAvatarData(sex, data.AvatarEquip.sAvatarEquipBase);
    avatar->UpdateAllReplacement();
}

void CEntity::InitMonster(GameScene& battleScene, const nolt::tagRemoteCreatureData& data,
                          const data::config::MonsterTmpl& tmpl) {
    EnsureParts();
    ResetState();
    GetNode().SetLayer(engine::Layer::Define("Unit"));
    mScene = &battleScene;
    mActorType = Constants::kActorTypeMonster;
    uid = data.dwID;
    prof = 0;
    level = data.nLevel;
    // Both ways of naming no owner, 0 and -1, are stored as 0.
    monsterHost = IsNoId(data.dwTargetID) ? 0 : data.dwTargetID;
    lootBelong = data.dwAdscriptionId;
    ApplyProperty(data);
    n64RoleState = 0;
    // Only the address is kept, so the template has to outlive the unit's use of it.
    monsterTmpl = &tmpl;
    actorName = tmpl.name;
    monsterNameColor = tmpl.nameColour;
    SetBodySize(tmpl);
    if (tmpl.type2 == Constants::kMonsterType2SkillBody) {
        shadowLevel = 0;
        // Switched off explicitly, because a pooled unit may bring an enabled collider along from
        // its last life.
        DisableCollider();
    } else {
        shadowLevel = 3;
        EnableCollider();
        // Has to follow EnableCollider, which turns blocking on again and would undo a pet's leave
        // to be walked through.
        IgnoreColliderBlock(LetsUnitsPass());
    }
    if (tmpl.isNameShow != 0 && !IsBlank(tmpl.name)) ShowHeadInfo();
    SetBodyScale(data.fScale);
    InitBehaviour({data.fDestPos0, data.fDestPos2});
    InitBuffList(data.Buff);
    avatar->InitMonsterAvatar(tmpl.modelId);
    avatar->UpdateAllReplacement();
}

// A creature without an owner blocks. For an owned one the tuning has two switches, one for the
// local player's pet and one for the pets of others; while the scene has no local player, an owned
// creature goes by the second. Reads monsterHost and the scene, so both have to be set before the
// call.
bool CEntity::LetsUnitsPass() const {
    if (IsNoId(monsterHost)) return false;
    const CEntity* player = PlayerUnit();
    const GAMECFG& cfg = GAMECFG::Instance();
    if (player && monsterHost == player->uid) return cfg.ignorePlayerPetCollider;
    return cfg.ignoreOtherPetCollider;
}

void CEntity::ApplyProperty(const nolt::tagRemoteRoleData& data) {
    // Positions use components 0 and 2 of the record as the map's x and y, while the facing uses 0
    // and 1.
    ApplyPlace(data.fPos0, data.fPos2, data.fFaceTo0, data.fFaceTo1, data.nAtt, data.dwState);
}

void CEntity::ApplyProperty(const nolt::tagRemoteCreatureData& data) {
    ApplyPlace(data.fPos0, data.fPos2, data.fFaceTo0, data.fFaceTo1, data.nAtt, data.dwState);
}

void CEntity::ApplyPlace(float x, float z, float faceX, float faceY, const std::vector<std::int32_t>& atts,
                         std::int32_t state) {
    // A refused point leaves the unit where it is, but the facing, the attributes and the state
    // are still taken over.
    if (AcceptsPlace({x, z})) SetPosition({x, z});
    SetDirection(engine::Vec2{faceX, faceY});
    // The place in the list is the attribute id: entry 1 is the health and entry 5 the speed.
    for (std::size_t i = 0; i < atts.size(); ++i) SetRemoteAttribute(static_cast<std::int32_t>(i), atts[i]);
    dwState = state;
}

// Marks set in the first part come before the dirty test, so those labels are renewed in the same
// frame. A mark that a behaviour sets further down waits for the next frame.
void CEntity::OnSceneUpdate(float dt, const GameSceneFrameUpdatedData& fud) {
    if (IsRoleActor()) {
        if (!fud.updatedActorName.Empty()) {
            if (spouseId != -1 && fud.updatedActorName.Contains(spouseId)) TrySetupSpouseName();
            if (fud.updatedActorName.Contains(uid)) TrySetupActorName();
        }
        if (!IsNoId(guildId) && fud.updatedGuildName.Contains(guildId)) TrySetupGuildName();
        // Hidden players keep no name over their heads.
        if (fud.hideOtherPlayerChanged && IsOtherRoleActor()) {
            if (GameScene::IsOtherPlayerHidden()) {
                HideHeadInfo();
            } else {
                ShowHeadInfo();
            }
        }
        if (fud.showSimpleAvatarChanged) {
            Avatar().SetupByAvatarData();
            // Other roles load the new look while idle; the player has no queue to do it.
            if (!mBehaviourSequence) Avatar().UpdateAllReplacement();
        }
        // The teammate mark follows the player's own team.
        if (!IsNoId(teamId) && (fud.playerActorJoinTeam == teamId || fud.playerActorLeaveTeam == teamId)) {
            SetHeadInfoNameDirty();
        }
    } else if (!IsNoId(monsterHost) && fud.updatedActorName.Contains(monsterHost)) {
        // The name line of an owned creature is renewed when its owner's name becomes known.
        SetHeadInfoNameDirty();
    }
    if (isHeadInfoNameDirty || isHeadInfoTittleDirty) SetupHeadInfoText();
    // The loop below goes on to the next behaviour as soon as one finishes, so several may end
    // within a frame, and each is given the full dt. It stops only at one that is still running,
    // so StartNextBehaviour has to arrive at such a one in the end.
    if (!mBehaviourSequence) return;
    while (!mCurBev || mCurBev->OnUpdate(*this, dt)) StartNextBehaviour();
    currentBehaviourLastTime += dt;
    // The plate belongs to the stall: a death or anything else that ends it takes the plate too.
    if (stallInfo && mCurBev != &BehaviourStall::Instance()) HideStallInfo();
}

void CEntity::OnRemoteRemoved() {
    mScene = nullptr;
    ClearBuffList();
    // From here on HadReleased answers true to whoever still holds the unit.
    uid = 0;
    HideHeadInfo();
    HideStallInfo();
    isShowHpBar = false;
    // The field is tested instead of calling Avatar(), which would make an avatar just to empty
    // it.
    if (avatar) {
        avatar->ClearRemoteData();
        avatar->ReleaseAllModels();
        avatar->ResetAnim();
    }
    ClearBehaviourSequence();
    // Comes last, since the pool may hand the unit out again afterwards and nothing of this life
    // may be written to it then.
    CEntityPool::Instance().Put(*this);
}

// Synchronisation

void CEntity::RemoteSync(const nolt::NET_SIS_change_role_level& data) {
    level = data.nLevel;
}

void CEntity::RemoteSync(const nolt::NET_SIS_change_pk_value& data) {
    pkValue = data.iPKValue;
    SetHeadInfoNameDirty();
}

void CEntity::RemoteSync(const nolt::NET_SIS_role_title_change_broad& data) {
    // The index names one of three title slots; with another index the ids stay as they are.
    switch (data.nIndex) {
        case 0: tittleId = data.dwTitleID; break;
        case 1: tittleId1 = data.dwTitleID; break;
        case 2: tittleId2 = data.dwTitleID; break;
        default: break;
    }
    SetHeadInfoTittleDirty();
}

void CEntity::RemoteSync(const nolt::NET_SIS_remote_role_guild_info_change& data) {
    guildId = data.dwGuildID;
    guildTag = data.n8GuildPos;
    TrySetupGuildName();
    // The rank shows in the name line even when the guild stays.
    SetHeadInfoNameDirty();
}

void CEntity::RemoteSync(const nolt::NET_SIS_set_role_state& data) {
    const std::int64_t old = n64RoleState;
    n64RoleState = data.eState;
    // The exclusive or keeps only the bits that changed, so the name is renewed when the grey mark
    // comes or goes, but not when a message merely repeats it.
    if ((old ^ n64RoleState) & Constants::ERS_IsGrayName) SetHeadInfoNameDirty();
    const bool wasStalling = (old & Constants::ERS_Stall) != 0;
    // Only the step into stalling queues the behaviour; a repeated state with the bit still set
    // adds no second one.
    if (!wasStalling && IsStalling()) PushBehaviour(BehaviourStall::Instance());
}

void CEntity::RemoteSync(const nolt::NET_SIS_set_state& data) {
    dwState = data.eState;
}

void CEntity::RemoteSync(const nolt::NET_SIS_mutiple_remote_att_change& data) {
    for (const auto& entry : data.value) SetRemoteAttribute(entry.eType, entry.nValue);
}

void CEntity::RemoteSync(const nolt::NET_SIS_single_remote_att_change& data) {
    SetRemoteAttribute(data.eType, data.nValue);
}

void CEntity::RemoteSync(const nolt::NET_SIS_avatar_equip_change& data) {
    Avatar().UpdateAvatarData(data.EquipDisplay);
}

void CEntity::RemoteSync(const nolt::NET_SIS_avatar_equip& data) {
    Avatar().UpdateAvatarData(data.sAvatarEquip.sAvatarEquipBase);
}

// Shows a hit and leaves hp alone, which changes through the attribute messages. An absorbed hit
// is tested first and then a miss, and each ends the method with its own mark. A parry adds its
// mark and goes on to the amount.
void CEntity::RemoteSync(const nolt::NET_SIS_role_hp_change& data) {
    using BattleNum = GameWorldUI::BattleNum;
    const data::config::SkillTmpl* skill = nullptr;
    // The message's dwMisc is read as a skill id for this cause only. For other causes the skill
    // stays null, which means no hit effect, a plain miss and no flinch.
    if (data.eCause == nolt::NET_SIS_role_hp_change::ERHPCC_SkillDamage) {
        skill = data::config::SkillTmpl::Find(data.dwMisc);
        const PlayerSetting& setting = PlayerSetting::Instance();
        // The settings suppress only the effect; the numbers and the health bar still appear.
        if (skill && skill->targetEffect != 0 && !setting.hideOtherEffect && !setting.hideOtherPlayer) {
            GameEffectManager::Instance().PlayInActor(skill->targetEffect, this, 1);
        }
    }
    // Set ahead of the returns below, so that even a miss or an absorbed hit brings the bar out.
    isShowHpBar = true;

    GameWorldUI* ui = GameWorldUI::Installed();
    const engine::Vec2 at = GetScreenPosition(damagePositionOffset);
    const auto show = [&](BattleNum kind, std::int32_t amount) {
        // Without an installed interface the numbers are dropped and the rest of the feedback
        // still runs.
        if (ui) ui->ShowBattleNum(kind, false, amount, at);
    };
    if (data.bAbsorb) {
        show(BattleNum::Absorb, 0);
        return;
    }
    if (data.bMiss) {
        constexpr std::int32_t kMagicDamage = 2;
        constexpr std::int32_t kPoisonDamage = 3;
        // An unknown skill counts as type 0 and so shows the plain miss.
        const std::int32_t damageType = skill ? skill->DemageType : 0;
        show(damageType == kMagicDamage    ? BattleNum::MagicMiss
             : damageType == kPoisonDamage ? BattleNum::PoisonMiss
                                           : BattleNum::Miss,
             0);
        return;
    }
    if (data.bParry) show(BattleNum::Parry, 0);
    // The sign tells healing from damage: 50 shows as a heal, while 0 or less goes on to the
    // damage numbers.
    if (data.nHPChange > 0) {
        show(BattleNum::Heal, data.nHPChange);
        return;
    }
    // The amount keeps its sign, so a critical loss of 120 is passed on as CritDamage with -120.
    show(data.bCrit ? BattleNum::CritDamage : BattleNum::Damage, data.nHPChange);
    // Heals, misses and absorbed hits have returned by now, so only a damaging hit of a known
    // skill can make a monster flinch.
    if (IsMonster() && skill) TryPushInjury();
}

void CEntity::ChangeTeamId(std::int32_t newTeamId) {
    teamId = newTeamId;
    TrySetupGuildName();
    // The teammate mark shows in the name line.
    SetHeadInfoNameDirty();
}

void CEntity::ChangeSpouseId(std::int32_t newSpouseId) {
    spouseId = newSpouseId;
    TrySetupSpouseName();
}

// An id without a case is ignored, which lets ApplyPlace pass on its whole list unfiltered.
void CEntity::SetRemoteAttribute(std::int32_t attType, std::int32_t attValue) {
    switch (attType) {
        case Constants::ERRA_MaxHP: SetVital(Vital::MaxHp, attValue); break;
        case Constants::ERRA_HP: SetVital(Vital::Hp, attValue); break;
        case Constants::ERRA_MaxMP: SetVital(Vital::MaxMp, attValue); break;
        case Constants::ERRA_MP: SetVital(Vital::Mp, attValue); break;
        case Constants::ERRA_Speed_XZ: SetVital(Vital::MoveSpeed, attValue); break;
        case Constants::ERRA_ReduceCd: SetVital(Vital::AttackAcceleration, attValue); break;
        default: break;
    }
}

// Changing either half of a pair recomputes the share, so the order of arrival does not matter.
// With a maximum of 100 stored first the share is 0 of 100, and the health of 80 then makes it
// 0.8.
void CEntity::SetVital(Vital vital, std::int32_t value) {
    switch (vital) {
        case Vital::MaxHp:
            hpMax = value;
            UpdateHpPercent();
            break;
        case Vital::Hp:
            hp = value;
            UpdateHpPercent();
            break;
        case Vital::MaxMp:
            mpMax = value;
            mpPercent = Ratio(mp, mpMax);
            break;
        case Vital::Mp:
            mp = value;
            mpPercent = Ratio(mp, mpMax);
            break;
        // A value of 12000 gives a speed of 1.2.
        case Vital::MoveSpeed: moveSpeed = static_cast<float>(value) * kAttributeScale; break;
        case Vital::AttackAcceleration: attackAcceleration = static_cast<float>(value) * kAttributeScale; break;
    }
}

void CEntity::UpdateHpPercent() {
    hpPercent = Ratio(hp, hpMax);
}

// Place and shape

void CEntity::SetPosition(engine::Vec2 pos) {
    const engine::Vec3 at = GetNode().LocalPosition();
    // A unit that stays put skips both the move of its node and the lookup of the cell underfoot.
    if (at.x == pos.x && at.y == pos.y) return;
    PlaceNode(pos);
    OnPositionChanged(pos);
}

bool CEntity::AcceptsPlace(engine::Vec2 pos) {
    const GameScene* scene = mScene.Get();
    // Without a scene, or while its area is empty, there are no bounds and a finite point is
    // enough.
    const engine::Rect* map = scene && !scene->SceneArea().IsEmpty() ? &scene->SceneArea() : nullptr;
    // The edges belong to the map: with x at 0 and a width of 100, both 0 and 100 pass and 100.5
    // does not.
    const bool isOnMap =
        !map || (pos.x >= map->x && pos.x <= map->x + map->width && pos.y >= map->y && pos.y <= map->y + map->height);
    if (engine::IsFinite(pos) && isOnMap) return true;
    // A spoiled stream would say so for every step; once tells the tale.
    if (!isRefusedPlaceLogged) {
        isRefusedPlaceLogged = true;
        engine::Log::Warning("Unit {0} stays where it is rather than going to ({1}, {2})", uid, pos.x, pos.y);
    }
    return false;
}

void CEntity::PlaceNode(engine::Vec2 pos) {
    // Depth follows y, so units sort by where they stand. The base order is added on each placing,
    // so the bias that a behaviour asked for survives a move.
    GetNode().SetLocalPosition({pos.x, pos.y, pos.y * Constants::kUnitY2ZOrder + zBaseOrder});
}

void CEntity::OnPositionChanged(engine::Vec2 pos) {
    const GameScene* scene = mScene.Get();
    const GameTilemap* tileMap = scene ? scene->TileMap() : nullptr;
    // Without a tile map the unit counts as outside the alpha zone.
    const bool isAlpha = tileMap && tileMap->GetBlockValue(pos) == kGridAlpha;
    // The buffs are shown anew only when the unit enters or leaves the zone, not for each step
    // inside it.
    if (isAlpha == inAlphaZone) return;
    inAlphaZone = isAlpha;
    RefreshBuffShow();
}

void CEntity::SetBaseZOrder(float zOrder) {
    if (zOrder == zBaseOrder) return;
    zBaseOrder = zOrder;
    // The bias is part of the node's depth, so the node is placed again. SetPosition would not do,
    // since it returns early when x and y are unchanged.
    PlaceNode(Position());
}

void CEntity::SetDirection(engine::Vec2 d2) {
    if (!engine::IsFinite(d2) || d2.x * d2.x + d2.y * d2.y < kLeastDirection) return;
    SetDirection(CDirectionHelper::ConvertValue(d2));
}

void CEntity::SetDirection(CDirection direction) {
    // The field and the figure are changed together, so that DirectionV2 agrees with what is
    // drawn.
    dir = direction;
    Avatar().SetAnimDirection(direction);
}

void CEntity::SetPositionDirection(engine::Vec2 pos, engine::Vec2 d2) {
    SetPosition(pos);
    SetDirection(d2);
}

engine::Vec2 CEntity::GetDirectionV2() const {
    return CDirectionHelper::ConvertValue(dir);
}

engine::Vec2 CEntity::GetDistanceTo(engine::Vec2 dstPos) const {
    return dstPos - Position();
}

engine::Vec2 CEntity::GetLookAtTargetUnitDirection(std::int32_t targetUnitId) const {
    const CEntity* target = FindSceneUnit(targetUnitId);
    return target ? target->Position() - Position() : GetDirectionV2();
}

engine::Vec2 CEntity::GetLookAtPointDirection(engine::Vec2 point) const {
    const engine::Vec2 v = point - Position();
    if (v.x * v.x + v.y * v.y < kLeastDirection) return GetDirectionV2();
    // Not normalised: from (1, 1) to the point (4, 5) it is (3, 4).
    return v;
}

void CEntity::SetBodySize(const data::config::MonsterTmpl& tmpl) {
    SetBodySize(tmpl.Height(), tmpl.Radius());
}

void CEntity::SetBodySize(float h, float r) {
    // Relies on the collider already fitting the stored size. Whoever writes the two fields
    // directly, as ResetState does, has to call OnBodySizeChanged too.
    if (h == bodyHeight && r == bodyRadius) return;
    bodyHeight = h;
    bodyRadius = r;
    OnBodySizeChanged();
}

void CEntity::SetBodyScale(float s) {
    bodyScale = s > 0 ? s : 1;
    GetNode().SetLocalScale({bodyScale, bodyScale, bodyScale});
}

void CEntity::OnBodySizeChanged() {
    // A unit without a collider needs nothing here, as EnableCollider fits the box once it has
    // one.
    if (!mCollider) return;
    // The unit's position is at its feet, so the box is raised by half its height. A radius of 0.3
    // and a height of 0.55 give a box 0.6 wide whose offset is 0.275.
    mCollider->SetSize({2 * bodyRadius, bodyHeight});
    mCollider->SetOffset({0, bodyHeight / 2});
}

void CEntity::EnableCollider() {
    if (mCollider) {
        mCollider->SetEnabled(true);
        // Blocking is restored as well, since an earlier life may have ended with it off.
        mCollider->SetBlocking(true);
        return;
    }
    auto* box = GetNode().GetComponent<engine::BoxCollider>();
    if (!box) box = &GetNode().AddComponent<engine::BoxCollider>();
    mCollider = engine::Lasting(box);
    box->SetEnabled(true);
    box->SetBlocking(true);
    OnBodySizeChanged();
}

// The component is kept for the next EnableCollider and is only switched off.
void CEntity::DisableCollider() {
    if (mCollider) mCollider->SetEnabled(false);
}

void CEntity::IgnoreColliderBlock(bool isIgnore) {
    if (mCollider) mCollider->SetBlocking(!isIgnore);
}

void CEntity::ClearChildNodes() {
    engine::Node& node = GetNode();
    // Runs from the last child to the first, because recycling may take a child off the node and
    // move up those behind it.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        gamebase::ABObjectPool::Instance().TryRecycleOrDestory(&node.Child(i));
    }
}

// Anchors

engine::Vec3 CEntity::GetHpBarPosition() const {
    const engine::Vec2 p = Position();
    // The body height is unscaled, so the scale is applied here: 0.55 at scale 2 puts the anchor
    // 1.1 above the feet.
    return {p.x, p.y + bodyHeight * bodyScale + OFF_HPBAR, 0};
}

engine::Vec2 CEntity::GetHpBarScreenPosition() const {
    // Passes the offset alone, because GetScreenPosition adds the unit's position itself; the
    // result of GetHpBarPosition would count it twice.
    return GetScreenPosition({0, bodyHeight * bodyScale + OFF_HPBAR, 0});
}

engine::Vec3 CEntity::GetHeadInfoPosition() const {
    const engine::Vec2 p = Position();
    return {p.x, p.y + bodyHeight * bodyScale + OFF_HEADTEXT, 0};
}

engine::Vec2 CEntity::GetHeadInfoScreenPosition() const {
    return GetScreenPosition({0, bodyHeight * bodyScale + OFF_HEADTEXT, 0});
}

engine::Vec2 CEntity::GetStallTittleScreenPosition() const {
    return GetScreenPosition({0, bodyHeight * bodyScale + OFF_STALLINFO, 0});
}

engine::Vec3 CEntity::GetBallisticCastPosition(std::int32_t /*startPositionType*/) const {
    const engine::Vec2 p = Position();
    // Projectiles leave from the top of the scaled body, higher than the point where they hit a
    // unit of the same size.
    return {p.x, p.y + bodyHeight * bodyScale, 0};
}

engine::Vec3 CEntity::GetBallisticHitPosition() const {
    // A share of the body height: a default body at scale 1 is hit 0.33 above its feet.
    constexpr float kHitHeight = 0.6F;
    const engine::Vec2 p = Position();
    return {p.x, p.y + kHitHeight * bodyHeight * bodyScale, 0};
}

engine::Vec2 CEntity::GetScreenPosition(engine::Vec3 offset) const {
    const GameScene* scene = mScene.Get();
    const SVR2DCamera* sceneCamera = scene ? scene->mSceneCamera() : nullptr;
    const engine::Camera* camera = sceneCamera ? sceneCamera->GetCamera() : nullptr;
    if (!camera) return {0, 0};
    const engine::Vec2 p = Position();
    // Starts from a depth of 0 instead of the node's own z, which serves the sorting and would
    // distort the anchor.
    return camera->WorldToScreen(engine::Vec3{p, 0} + offset);
}

// Properties

bool CEntity::IsPlayerActor() const {
    return mActorType == Constants::kActorTypePlayerRole;
}

bool CEntity::IsOtherRoleActor() const {
    return mActorType == Constants::kActorTypeOtherRole;
}

bool CEntity::IsRoleActor() const {
    return IsPlayerActor() || IsOtherRoleActor();
}

// NPCs and pets answer true as well, since InitMonster gives this type to every creature; IsNpc
// and IsSkillBody tell them apart by the template.
bool CEntity::IsMonster() const {
    return mActorType == Constants::kActorTypeMonster;
}

bool CEntity::IsSkillBody() const {
    return IsMonster() && monsterTmpl && monsterTmpl->type2 == Constants::kMonsterType2SkillBody;
}

bool CEntity::IsNpc() const {
    // InitRole leaves the template null, so the null test also answers for other players' roles.
    return monsterTmpl && monsterTmpl->type == Constants::kMonsterType1Npc;
}

bool CEntity::IsInteractiveElements() const {
    return monsterTmpl && monsterTmpl->type == Constants::kMonsterType1InteractiveElements;
}

// Death is a bit of dwState, while stalling and the grey name are bits of n64RoleState. The two
// come in separate messages, and their masks must not be mixed.
bool CEntity::Dead() const {
    return (dwState & Constants::ES_Dead) != 0;
}

bool CEntity::IsStalling() const {
    return (n64RoleState & Constants::ERS_Stall) != 0;
}

engine::Vec2 CEntity::Position() const {
    // The z component holds the sorting depth and is left out, so distances between units do not
    // depend on it.
    const engine::Vec3 p = GetNode().LocalPosition();
    return {p.x, p.y};
}

engine::Vec2 CEntity::Scale() const {
    const engine::Vec3 s = GetNode().LocalScale();
    return {s.x, s.y};
}

}  // namespace game
