#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/NameHash.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameBase/ABObjectPool.h"
#include "gameCore/actors/AvatarPartLoad.h"
#include "gameCore/actors/GameAvatarData.h"
#include "gameCore/world/CDirection.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The layered figure of a unit or of a role preview: up to eight layer objects (body, wings, weapon, hair, hat,
/// shield, fashion and a spare place) from the bundles "units/{id}", which all play the same state in the same
/// direction at the same speed. Layers load in the background; a newer wish always wins over an object that arrives
/// late. It also tints the body for buff looks, swaps its material for special ones and leaves after-images.
class GameAvatar : public engine::Component {
public:
    static constexpr std::int32_t kAvatarReplacementPos_Body = 0;
    static constexpr std::int32_t kAvatarReplacementPos_Wings = 1;
    static constexpr std::int32_t kAvatarReplacementPos_Weapon = 2;
    static constexpr std::int32_t kAvatarReplacementPos_Hair = 3;
    static constexpr std::int32_t kAvatarReplacementPos_Hat = 4;
    static constexpr std::int32_t kAvatarReplacementPos_Shield = 5;
    static constexpr std::int32_t kAvatarReplacementPos_Fashion = 6;
    static constexpr std::int32_t kAvatarReplacementNum = 8;

    static constexpr std::int32_t kShowEffectFlagSpecialR = 2;
    static constexpr std::int32_t kShowEffectFlagSpecialG = 4;
    static constexpr std::int32_t kShowEffectFlagAlpha = 8;
    /// The lowest flag bit that names a special material.
    static constexpr std::int32_t kFirstSpecialMaterial = 4;

    enum class AnimState : std::int32_t {
        None = -1,
        Idle = 0,
        FightIdle = 1,
        Attack = 2,
        Cast = 3,
        Injury = 4,
        Dead = 5,
        Run = 6,
        Walk = 7,
        Attack2 = 8,
        Relax = 9,
    };
    static constexpr std::size_t kAnimStates = 9;
    static constexpr std::size_t kDirections = 8;

    enum class PlayingState : std::int8_t { error = -1, outState = 0, inState = 1 };

    /// The request of one layer object from the object pool. It is dropped with its avatar.
    /// The request of one part from the object pool. It is dropped with its avatar.
    using LoadObjectCallback = AvatarPartLoad<GameAvatar>;

    /// Takes an after-image of the body sprite at a world position. The world's overlay installs one.
    using AfterImageHandler = engine::Callback<void(const engine::SpriteRenderer& body, engine::Vec3 worldPosition)>;
    static void SetAfterImageHandler(AfterImageHandler handler);

    /// The state names by state and direction: "idle_0" ... "attack2_7". Relax has none.
    static const std::array<std::array<std::string, kDirections>, kAnimStates>& animStateName();
    static inline const engine::NameHash param_st0{"st0"};
    static inline const engine::NameHash param_dir{"dir"};
    /// Builds the tables of state hashes and layer depths, each only while it is empty.
    static void LoadConfig();
    /// Null for None, Relax and no direction.
    static const engine::NameHash* AnimStateHash(AnimState state, CDirection direction);
    /// 0 for no direction.
    static float ReplacementZOffset(int pos, CDirection direction);

    void InitAvatarData(std::uint8_t sex, const nolt::tagAvatarEquipBase& ae);
    void InitAvatarData(std::uint8_t sex, const RoleCreateAvatar* ae);
    void InitMonsterAvatar(std::int32_t modelId);
    void UpdateAvatarData(const nolt::tagAvatarEquipBase& ae);
    void UpdateAvatarData(const nolt::tagEquipDisplay& ae);
    void SetupByAvatarData();
    /// Only wishes; nothing loads yet. The shield's place is never shown.
    void SetReplacement(int pos, std::int32_t replacementId);
    /// Starts loading the position when its wish has changed.
    bool TryUpdateReplacement(std::uint8_t pos);
    /// The first position whose wish has changed; false when all are current.
    bool UpdateOnceReplacement();
    void UpdateAllReplacement();
    void ClearRemoteData() { remoteReplacementData.fill(0); }
    void ReleaseAllModels();

    void ShowBuffEffect(std::int32_t flag);
    void ClearBuffEffectShow();
    /// An after-image every second call.
    void GenerateShadow();

    AnimState GetCurrentAnimState() const { return currentAnimState; }
    /// Whether the body plays the state in the current direction, and how far it has come.
    PlayingState GetPlayingState(AnimState stv, int layerIndex, float& normalizedTime) const;
    void PlayAnim(AnimState stv, int layerIndex, float animTime);
    /// Replays only when the state changes.
    void PlayAnim(AnimState stv);
    void PlayCurrentAnimImpl();
    /// With the flag, an attack or a cast is followed by the fight stance.
    void PlayIdleAnim(bool isTryPlayFightIdle);
    CDirection GetAnimDirection() const { return currentAnimDirection; }
    void SetAnimDirection(CDirection dir);
    float GetAnimSpeed() const { return currentAnimPlaySpeed; }
    void SetAnimSpeed(float speed);
    void ResetAnimSpeed() { SetAnimSpeed(1); }
    /// For a unit that goes back to its pool: no replay.
    void ResetAnim();

    GameAvatarData& AvatarData() { return avatarData; }
    std::int32_t CurrentReplacement(int pos) const { return currentReplacementData.at(static_cast<std::size_t>(pos)); }
    std::int32_t RemoteReplacement(int pos) const { return remoteReplacementData.at(static_cast<std::size_t>(pos)); }
    engine::Node* ReplacementObject(int pos) const {
        return replacementObjects.at(static_cast<std::size_t>(pos)).Get();
    }
    engine::SpriteRenderer* BodyRenderer() const { return bodyRenderer.Get(); }
    std::int32_t ShowEffectFlag() const { return showEffectFlag; }

private:
    using Slots = std::array<std::int32_t, kAvatarReplacementNum>;

    friend LoadObjectCallback;
    void OnReplacementObjectLoadOk(engine::Node* go, const LoadObjectCallback& request);
    void SetReplacementObject(int pos, engine::Node* node);
    void ReleaseReplacement(int pos);
    void OnReplacementObjectChanged(int pos);
    void InitAnimByAnimState(int pos);
    void RefreshBuffEffectShow();
    void ResetAllReplacementZoff();
    /// Plays on every present layer, the spare place first.
    void PlayOnLayers(AnimState state, float normalizedTime);

    Slots currentReplacementData{};
    Slots remoteReplacementData{};
    std::array<engine::Ref<engine::Node>, kAvatarReplacementNum> replacementObjects;
    std::array<engine::Ref<engine::Animator>, kAvatarReplacementNum> replacementAnimators;
    std::array<std::uint32_t, kAvatarReplacementNum> mRequests{};
    GameAvatarData avatarData;
    engine::Ref<engine::SpriteRenderer> bodyRenderer;
    std::int32_t showEffectFlag = 0;
    std::int32_t preGenerateShadowWait = 0;
    float currentAnimPlaySpeed = 1;
    AnimState currentAnimState = AnimState::Idle;
    CDirection currentAnimDirection = CDirection::Up;

    DAVO_FIELDS(GameAvatar);
};

}  // namespace game
