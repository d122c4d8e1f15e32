// The world as the script module reaches it: the current map scene and its units, the local player's travel, the
// units' figures and the sounds. Units go back to their pool when they leave the view, and a handle kept after that
// raises "gone".

#include <cstdint>
#include <string_view>

#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameScene.h"
#include "startup/script/bindings/ScriptProperty.h"

namespace startup::script {
namespace {

using game::CEntity;
using game::CPlayerEntity;
using game::GameAudioManager;
using game::GameAvatar;
using game::GameScene;

// The two casts pick one overload each: InitAvatarData from a byte and an equipment record,
// PlayAnim from an AnimState. Other overloads of these names are not reachable from the script
// through this binding.
void BindAvatar() {
    Bind<GameAvatar>("GameAvatar", Holding::Object)
        .Base<engine::Component>()
        .Method("InitAvatarData", static_cast<void (GameAvatar::*)(std::uint8_t, const nolt::tagAvatarEquipBase&)>(
                                      &GameAvatar::InitAvatarData))
        .Method("InitMonsterAvatar", &GameAvatar::InitMonsterAvatar)
        .Method("SetupByAvatarData", &GameAvatar::SetupByAvatarData)
        .Method("PlayAnim", static_cast<void (GameAvatar::*)(GameAvatar::AnimState)>(&GameAvatar::PlayAnim))
        .Method("SetAnimDirection", &GameAvatar::SetAnimDirection);
}

/// What the server says of a unit, and what kind of unit it is.
void BindUnits() {
    // Figures are bound as data members, while the questions about the unit's kind, its death and
    // its avatar stay calls, so their answers are worked out when the script asks.
    Bind<CEntity>("CEntity", Holding::Object)
        .Base<engine::Component>()
        .Field("uid", &CEntity::uid)
        .Field("actorName", &CEntity::actorName)
        .Field("level", &CEntity::level)
        .Field("prof", &CEntity::prof)
        .Field("sex", &CEntity::sex)
        .Field("hp", &CEntity::hp)
        .Field("hpMax", &CEntity::hpMax)
        .Field("mp", &CEntity::mp)
        .Field("mpMax", &CEntity::mpMax)
        .Field("teamId", &CEntity::teamId)
        .Field("guildId", &CEntity::guildId)
        .Method("IsPlayerActor", &CEntity::IsPlayerActor)
        .Method("IsOtherRoleActor", &CEntity::IsOtherRoleActor)
        .Method("IsMonster", &CEntity::IsMonster)
        .Method("IsNpc", &CEntity::IsNpc)
        .Method("Dead", &CEntity::Dead)
        .Method("Avatar", &CEntity::Avatar);
    // Naming CEntity as the base gives the player's binding the unit fields and methods above, so
    // they are not listed again.
    Bind<CPlayerEntity>("CPlayerEntity", Holding::Object)
        .Base<CEntity>()
        .Method("TryStartFindMoveToNpc",
                [](CPlayerEntity& player, std::int32_t npcTmplId, std::int32_t posthouseId) {
                    // A member pointer carries no default arguments, so this shorter form calls
                    // the method with two and lets C++ fill in the rest. The full form follows
                    // under the same name.
                    return player.TryStartFindMoveToNpc(npcTmplId, posthouseId);
                })
        .Method("TryStartFindMoveToNpc", &CPlayerEntity::TryStartFindMoveToNpc)
        .Method("TryRequestPosthouseTeleport", &CPlayerEntity::TryRequestPosthouseTeleport);
}

// The class is bound before its properties are added, because AddProperty looks up the class
// information that Bind creates and dereferences it.
void BindScene() {
    Bind<GameScene>("GameScene", Holding::Object)
        .Base<engine::Component>()
        .Static("Current", &GameScene::Current)
        .Method("GetUnit", &GameScene::GetUnit)
        .Method("SendGotoCrossServMap", &GameScene::SendGotoCrossServMap);
    // The script reads and assigns this like a field, though both directions run through
    // accessors. The type of the setter's second parameter decides what the Lua value is converted
    // to, here a CPlayerEntity pointer.
    AddProperty<GameScene>(
        "playerActor", [](const GameScene& scene) { return scene.playerActor(); },
        [](GameScene& scene, CPlayerEntity* player) { scene.SetPlayerActor(player); });
    // Assigning 0.5 in the script converts the number to float and calls
    // SetHotFixOnGameSceneUpdatedInterval(0.5f).
    AddProperty<GameScene>(
        "invokeHotFixOnGameSceneUpdatedInterval",
        [](const GameScene& scene) { return scene.HotFixOnGameSceneUpdatedInterval(); },
        [](GameScene& scene, float seconds) { scene.SetHotFixOnGameSceneUpdatedInterval(seconds); });
}

// The lambda spells out its reference return type; without it the deduced type would drop the
// reference and ask for a copy of the manager.
void BindAudio() {
    Bind<GameAudioManager>("GameAudioManager", Holding::Object)
        .Base<engine::Component>()
        .Static("Instance", []() -> GameAudioManager& { return GameAudioManager::Instance(); })
        .Method("PlayUIAudio", &GameAudioManager::PlayUIAudio);
}

}  // namespace

// The groups are split by subject. BindScene follows BindUnits, whose CPlayerEntity is the type of
// the scene's playerActor property.
DAVO_SCRIPT_BINDINGS(BindWorld) {
    BindAvatar();
    BindUnits();
    BindScene();
    BindAudio();
}

}  // namespace startup::script
