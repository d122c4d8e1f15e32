/*
 * Ties a unit to the scene around it: how it stands to the player, which effects and sounds it
 * makes, and what a click on it does. OnClicked sends the event to the touch handler or to one of
 * the mouse handlers. These ignore the player's own unit, open the view of an NPC, and otherwise
 * have the scene's player choose or attack the unit. A unit without a scene finds no player, and
 * such actions are then skipped. Effects are first checked against the player's settings, while
 * sounds are not.
 */
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

/// An NPC says something at most this often, in real seconds.
constexpr double kNpcSpeekGap = 5;
constexpr std::string_view kNpcDialogView = "NpcDialogView";

// Only Windows counts as having a mouse. While there is no device yet the answer is false, so a
// click is handled as a touch.
bool HasMouse() {
    const auto* device = engine::Device::TryInstance();
    return device && device->GetPlatform() == engine::Platform::Windows;
}

/// The player may hide the effects of other players' skills, and they go with the players themselves.
bool HidesEffectsOf(const CEntity& unit) {
    // Units that are not other players' roles are never hidden, whatever the settings say.
    if (!unit.IsOtherRoleActor()) return false;
    const PlayerSetting& setting = PlayerSetting::Instance();
    return setting.hideOtherEffect || setting.hideOtherPlayer;
}

}  // namespace

// The scene and its player

CPlayerEntity* CEntity::ScenePlayer() const {
    // Null without a scene, so callers have to check the result.
    return mScene ? mScene->playerActor() : nullptr;
}

CEntity* CEntity::PlayerUnit() const {
    return ScenePlayer();
}

CEntity* CEntity::FindSceneUnit(std::int32_t unitId) const {
    return mScene ? mScene->GetUnit(unitId) : nullptr;
}

bool CEntity::IsCanbeEnemyOfPlayer() const {
    CPlayerEntity* player = ScenePlayer();
    return player && player->IsCanbeEnemyTarget(*this);
}

bool CEntity::IsTeammateOfPlayer() const {
    CPlayerEntity* player = ScenePlayer();
    return player && player->IsMyTeammates(uid);
}

// Loot

bool CEntity::IsMonsterLootBelongToPlayer() const {
    // Loot that has no owner counts as the player's, even when the scene has no player.
    if (IsNoId(lootBelong)) return true;
    const CEntity* player = PlayerUnit();
    return player && lootBelong == player->uid;
}

void CEntity::UpdateLootBelong(const nolt::NET_SIS_change_creuture_adscription& data) {
    // Stored before the refresh, so the new owner is already in place when the name text is
    // renewed. It is kept even if there is no UI.
    lootBelong = data.dwTaggedOwner;
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->RefreshTargetNameText(uid);
}

// Casts

GameAvatar::AnimState CEntity::GetSkillAction(const data::config::SkillTmpl& skillTmpl) {
    // The configured number is taken as the enum value without a check, so the skill table has to
    // follow the numbering of AnimState.
    return static_cast<GameAvatar::AnimState>(skillTmpl.action);
}

// Can play two effects: one at the target and one on the caster. The skill's target type decides
// where the first goes, and a type other than these two gives none. playSpeed applies only to the
// effect on the caster.
void CEntity::PlaySkillEffect(const data::config::SkillTmpl& skillTmpl, float playSpeed, std::int32_t targetUnitId,
                              engine::Vec2 targetDirection, engine::Vec2 targetPoint) {
    if (skillTmpl.skillEffect != 0) {
        if (skillTmpl.skillTarget == Constants::kSkillSelectTargetTypePosition) {
            PlayEffectAt(skillTmpl.skillEffect, targetPoint, targetDirection);
        } else if (skillTmpl.skillTarget == Constants::kSkillSelectTargetTypeNormal) {
            // The effect is placed where the target stands now and does not follow it. If the
            // target is no longer in the scene, this effect is left out.
            if (const CEntity* target = FindSceneUnit(targetUnitId)) {
                PlayEffectAt(skillTmpl.skillEffect, target->Position(), targetDirection);
            }
        }
    }
    if (skillTmpl.oneselfEffect != 0) PlayEffectOnSelf(skillTmpl.oneselfEffect, playSpeed);
}

void CEntity::PlayEffectOnSelf(std::int32_t effectId, float playSpeed) {
    if (HidesEffectsOf(*this)) return;
    GameEffectManager::Instance().PlayInActor(effectId, this, playSpeed);
}

void CEntity::PlayEffectAt(std::int32_t effectId, engine::Vec2 point, engine::Vec2 direction) {
    if (HidesEffectsOf(*this)) return;
    GameEffectManager::Instance().PlayLocation(effectId, {point, 0}, direction);
}

void CEntity::LaunchBallistic(const data::config::SkillTmpl& skillTmpl, std::int32_t targetUnitId) {
    if (HidesEffectsOf(*this)) return;
    // The target is looked up at launch and is passed as null when the scene does not have it.
    GameEffectManager::Instance().PlayBallistic(skillTmpl.ballisticEffect, skillTmpl.ballisticSpeed,
                                                skillTmpl.ballisticPos, this, FindSceneUnit(targetUnitId),
                                                skillTmpl.destructionTime);
}

// Sounds

void CEntity::PlayAtUnit(std::string_view audioName) const {
    GameAudioManager::Instance().PlayGameAudio(audioName, {Position(), 0});
}

void CEntity::PlaySkillAudio(const data::config::SkillTmpl& skillTmpl) {
    if (IsRoleActor()) {
        const auto& sounds = skillTmpl.sound;
        if (sounds.empty()) return;
        // A single sound serves everyone; with more, sex is the index. With two sounds and sex 1,
        // the second one plays.
        const std::size_t entry = sounds.size() == 1 ? 0 : sex;
        // A sex beyond the end of the list or an empty name means silence, not a fallback to the
        // first sound.
        if (entry < sounds.size() && !sounds[entry].empty()) PlayAtUnit(sounds[entry]);
        return;
    }
    // Other units use the attack sound of their own template, whichever skill they cast.
    if (!monsterTmpl) return;
    if (const auto sound = monsterTmpl->AttackSound()) PlayAtUnit(*sound);
}

void CEntity::PlayDeadAudio() {
    if (IsRoleActor()) {
        const std::string_view clip = sex != Constants::ES_Woman ? "scene_mandie" : "scene_womandie";
        // The player's own death is played as a UI sound, with no position, while other roles are
        // heard from where they are.
        if (IsPlayerActor()) {
            GameAudioManager::Instance().PlayUIAudio(clip);
        } else {
            PlayAtUnit(clip);
        }
        return;
    }
    if (!monsterTmpl) return;
    if (const auto sound = monsterTmpl->DiedSound()) PlayAtUnit(*sound);
}

void CEntity::PlayNpcAudio() {
    if (!monsterTmpl || monsterTmpl->npcAudio.empty()) return;
    const double now = engine::Clock::RealTime();
    // After speech at second 100, a call at 104 stays silent and one at 105 speaks again.
    if (now - preNpcSpeekTime < kNpcSpeekGap) return;
    // Set before the sound is looked up, so a pick that yields no sound still uses up the gap.
    preNpcSpeekTime = static_cast<float>(now);
    // The list cannot be empty here, so the upper figure is at least 1.
    const int pick = engine::Random::Range(0, static_cast<int>(monsterTmpl->npcAudio.size()));
    if (const auto sound = monsterTmpl->NpcSound(static_cast<std::uint32_t>(pick))) PlayAtUnit(*sound);
}

// Taps and clicks

void CEntity::OnClicked(engine::MouseButton button, engine::Vec2 /*point*/) {
    // Without a mouse the button is not looked at, and each click goes to the touch handler.
    if (!HasMouse()) {
        OnClickedByScreenTouch();
        return;
    }
    if (button == engine::MouseButton::Right) {
        OnClickedByMouseRightButton();
    } else if (button == engine::MouseButton::Left) {
        OnClickedByMouseLeftButton();
    }
}

// One tap has to cover both choosing and attacking. Only a monster that has no host and can be the
// player's enemy is attacked; another player's unit is just made the target.
void CEntity::OnClickedByScreenTouch() {
    if (IsPlayerActor()) return;
    if (IsNpc()) {
        TryOpenMyNpcView();
        return;
    }
    CPlayerEntity* player = ScenePlayer();
    if (!player) return;
    // A chest, or a creature that is already dead, is only chosen.
    if (IsMonster() && IsNoId(monsterHost) && player->IsCanbeEnemyTarget(*this)) {
        player->StartAutoAttackTarget(this);
    } else {
        player->SetCurrentTarget(this, false);
    }
}

// The left button only chooses a target and never starts an attack.
void CEntity::OnClickedByMouseLeftButton() {
    if (IsPlayerActor()) return;
    if (IsNpc()) {
        TryOpenMyNpcView();
        return;
    }
    if (CPlayerEntity* player = ScenePlayer()) player->SetCurrentTarget(this, false);
}

void CEntity::OnClickedByMouseRightButton() {
    if (IsPlayerActor()) return;
    if (IsNpc()) {
        TryOpenMyNpcView();
        return;
    }
    CPlayerEntity* player = ScenePlayer();
    if (!player) return;
    // Another player's unit goes straight to StartAutoAttackTarget, without the enemy test made
    // for other units. Unlike a tap, this does not ask whether a monster has a host.
    if (IsOtherRoleActor() || player->IsCanbeEnemyTarget(*this)) {
        player->StartAutoAttackTarget(this);
    } else {
        player->SetCurrentTarget(this, false);
    }
}

// An NPC with a view of its own opens that one. For the others the dialog is used: if it is
// already open it is switched to this NPC, otherwise it is opened.
void CEntity::TryOpenMyNpcView() {
    if (!monsterTmpl) return;
    if (GameWorldUI* ui = GameWorldUI::Installed()) {
        if (monsterTmpl->ClickView()) {
            ui->OpenView(monsterTmpl->clickOpenView);
        } else if (ui->IsViewOpened(kNpcDialogView)) {
            ui->ResetNpcDialog(monsterTmpl->id);
        } else {
            // The id travels inside the view's name: id 12 gives "NpcDialogView:12".
            ui->OpenView(sulo::Format("{0}:{1}", kNpcDialogView, monsterTmpl->id));
        }
    }
    // Outside the UI check, so the NPC can speak even when no UI is installed.
    PlayNpcAudio();
}

}  // namespace game
