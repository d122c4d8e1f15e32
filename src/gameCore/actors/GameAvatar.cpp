/*
 * Turns avatar data into layer objects and keeps them in step. The data first becomes wished ids
 * in remoteReplacementData; the update methods compare these with currentReplacementData, release
 * what no longer fits and ask the pool for the new object. When it arrives, it is hung under this
 * node and its animator is brought to the current state, direction and speed. LoadConfig has to
 * fill the static tables first, since without them no state is played and every depth is 0. The
 * buff look lives in showEffectFlag, apart from the body, so it can be put on a body that loads
 * later.
 */
#include "gameCore/actors/GameAvatar.h"

#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/actors/SpecialBuffShow.h"
#include "gameCore/app/GAMECFG.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

using AnimState = GameAvatar::AnimState;

constexpr float kBuffAlpha = 0.75F;
/// A layer's bundle, by its resource id; the object in it bears the id too.
constexpr std::string_view kUnitBundle = "units/{0}";
constexpr int kLastPos = GameAvatar::kAvatarReplacementNum - 1;

using HashTable = std::vector<std::array<engine::NameHash, GameAvatar::kDirections>>;
using DepthTable = std::vector<std::array<float, GameAvatar::kDirections>>;

// Rows follow the values of AnimState and columns those of CDirection. Being empty is the sign
// that LoadConfig hasn't run yet.
HashTable& animStateHash() {
    static HashTable table;
    return table;
}

DepthTable& replacement_dir_z_off() {
    static DepthTable table;
    return table;
}

// One handler serves all avatars. While it is empty, GenerateShadow draws nothing.
GameAvatar::AfterImageHandler& afterImages() {
    static GameAvatar::AfterImageHandler handler;
    return handler;
}

/// The state's row and the direction's column, when both have one.
std::optional<std::pair<std::size_t, std::size_t>> CellOf(AnimState state, CDirection direction) {
    const int row = static_cast<int>(state);
    const int column = static_cast<int>(direction);
    if (row < 0 || row >= static_cast<int>(GameAvatar::kAnimStates)) return std::nullopt;
    if (column < 0 || column >= static_cast<int>(GameAvatar::kDirections)) return std::nullopt;
    return std::pair{static_cast<std::size_t>(row), static_cast<std::size_t>(column)};
}

// The states after which PlayIdleAnim may take the fight stance.
bool IsAction(AnimState state) {
    return state == AnimState::Attack || state == AnimState::Cast || state == AnimState::Attack2;
}

/// The layer's own node and every node below it that draws something.
void TakeLayer(engine::Node& node, engine::Layer layer) {
    std::vector<engine::Renderer*> renderers;
    node.GetComponentsInChildren(renderers);
    node.SetLayer(layer);
    for (engine::Renderer* renderer : renderers) renderer->GetNode().SetLayer(layer);
}

}  // namespace

DAVO_COMPONENT(GameAvatar, engine::Component);

void GameAvatar::SetAfterImageHandler(AfterImageHandler handler) {
    afterImages() = std::move(handler);
}

const std::array<std::array<std::string, GameAvatar::kDirections>, GameAvatar::kAnimStates>&
GameAvatar::animStateName() {
    static const auto names = [] {
        // The order must match the values of AnimState, because the state is used as the index:
        // Attack2 is 8, so with direction 3 it gives "attack2_3". A new state needs a row here and
        // a higher kAnimStates.
        constexpr std::array<std::string_view, kAnimStates> kRows{"idle_", "fight_idle_", "attack_", "cast_",   "hurt_",
                                                                  "dead_", "run_",        "walk_",   "attack2_"};
        std::array<std::array<std::string, kDirections>, kAnimStates> table;
        for (std::size_t state = 0; state < kAnimStates; ++state) {
            for (std::size_t direction = 0; direction < kDirections; ++direction) {
                table[state][direction] = std::string(kRows[state]) + std::to_string(direction);
            }
        }
        return table;
    }();
    return names;
}

void GameAvatar::LoadConfig() {
    if (animStateHash().empty()) {
        for (const auto& row : animStateName()) {
            auto& hashes = animStateHash().emplace_back();
            for (std::size_t direction = 0; direction < kDirections; ++direction) {
                hashes[direction] = engine::NameHash(row[direction]);
            }
        }
    }
    // A filled table is kept, so a later change to the configured depths isn't picked up by
    // calling this again.
    if (replacement_dir_z_off().empty()) {
        const std::vector<float>& zorder = GAMECFG::Instance().avatarReplacementZorder;
        for (std::size_t pos = 0; pos < kAvatarReplacementNum; ++pos) {
            auto& offsets = replacement_dir_z_off().emplace_back();
            for (std::size_t direction = 0; direction < kDirections; ++direction) {
                // The configured list is flat, with eight directions for each position: position 2
                // in direction 3 reads entry 2 * 8 + 3 = 19. Entries past the end of a short list
                // count as 0.
                const std::size_t at = pos * kDirections + direction;
                offsets[direction] = at < zorder.size() ? zorder[at] : 0;
            }
        }
    }
}

// Also null before LoadConfig, so callers must check the result. The pointer leads into the shared
// table, not to a copy.
const engine::NameHash* GameAvatar::AnimStateHash(AnimState state, CDirection direction) {
    const auto cell = CellOf(state, direction);
    if (!cell || animStateHash().empty()) return nullptr;
    return &animStateHash()[cell->first][cell->second];
}

float GameAvatar::ReplacementZOffset(int pos, CDirection direction) {
    const int column = static_cast<int>(direction);
    if (pos < 0 || pos > kLastPos || column < 0 || column >= static_cast<int>(kDirections)) return 0;
    if (replacement_dir_z_off().empty()) return 0;
    return replacement_dir_z_off()[static_cast<std::size_t>(pos)][static_cast<std::size_t>(column)];
}

// Like the other setters of avatar data, this changes only the wishes; the visible layers follow
// when one of the update methods runs.
void GameAvatar::InitAvatarData(std::uint8_t sex, const nolt::tagAvatarEquipBase& ae) {
    avatarData.InitSex(sex);
    avatarData.Setup(ae);
    SetupByAvatarData();
}

void GameAvatar::InitAvatarData(std::uint8_t sex, const RoleCreateAvatar* ae) {
    avatarData.InitSex(sex);
    avatarData.Setup(ae);
    SetupByAvatarData();
}

void GameAvatar::InitMonsterAvatar(std::int32_t modelId) {
    avatarData.SetupMonster(modelId);
    SetupByAvatarData();
}

void GameAvatar::UpdateAvatarData(const nolt::tagAvatarEquipBase& ae) {
    avatarData.Setup(ae);
    SetupByAvatarData();
}

void GameAvatar::UpdateAvatarData(const nolt::tagEquipDisplay& ae) {
    avatarData.Set(ae);
    SetupByAvatarData();
}

void GameAvatar::SetupByAvatarData() {
    for (int pos = 0; pos < kAvatarReplacementNum; ++pos) SetReplacement(pos, avatarData.GetDisplayReplacement(pos));
}

void GameAvatar::SetReplacement(int pos, std::int32_t replacementId) {
    // The shield is left out without an error, so its wish stays 0 and TryUpdateReplacement never
    // finds anything to load for it.
    if (pos == kAvatarReplacementPos_Shield) return;
    if (pos < 0 || pos > kLastPos) {
        engine::Log::Error("GameAvatar setup error! pos = {0}", pos);
        return;
    }
    remoteReplacementData[static_cast<std::size_t>(pos)] = replacementId;
}

bool GameAvatar::TryUpdateReplacement(std::uint8_t pos) {
    if (pos > kLastPos) return false;
    const std::int32_t wanted = remoteReplacementData[pos];
    if (currentReplacementData[pos] == wanted) return false;
    // The release must come before the new id is stored, because it sets the current id of the
    // position back to 0.
    ReleaseReplacement(pos);
    currentReplacementData[pos] = wanted;
    // A wish of 0 means an empty place: the old layer is gone and nothing is loaded, yet this
    // counts as a change.
    if (wanted == 0) return true;

    // The id and the request number are both set before the load starts, so the check in
    // OnReplacementObjectLoadOk sees the new values whenever the answer comes. If the wish goes 7,
    // 0, 7, the two loads carry the numbers 1 and 2, and the object of the first is given back.
    ++mRequests[pos];
    gamebase::ABObjectPool::Instance().Load(sulo::Format(kUnitBundle, wanted), std::to_string(wanted),
                                            LoadObjectCallback::Acquire(*this, pos, wanted, mRequests[pos]));
    return true;
}

// Starts at most one change per call, the lowest position first, so that repeated calls spread the
// loading out.
bool GameAvatar::UpdateOnceReplacement() {
    for (std::uint8_t pos = 0; pos < kAvatarReplacementNum; ++pos) {
        if (TryUpdateReplacement(pos)) return true;
    }
    return false;
}

void GameAvatar::UpdateAllReplacement() {
    for (std::uint8_t pos = 0; pos < kAvatarReplacementNum; ++pos) TryUpdateReplacement(pos);
}

// The wishes stay, so a later update loads the same layers again unless ClearRemoteData was
// called. Objects still loading are turned away on arrival, since the current ids are 0 by then.
// The buff look is cleared for good here, unlike when a single body is exchanged.
void GameAvatar::ReleaseAllModels() {
    ClearBuffEffectShow();
    for (int pos = kLastPos; pos >= 0; --pos) ReleaseReplacement(pos);
}

void GameAvatar::OnReplacementObjectLoadOk(engine::Node* go, const LoadObjectCallback& request) {
    // Without an object the place stays empty, but its id still counts as current, so no new
    // request follows until the wish changes.
    if (!go) return;
    const std::uint8_t pos = request.replacementPos;
    // Only the latest request of the position may fill it: an earlier one for the same id arrives as well when the
    // wish went away and came back while it loaded.
    if (currentReplacementData.at(pos) != request.replacementId || mRequests.at(pos) != request.request) {
        gamebase::ABObjectPool::Instance().TryRecycleOrDestory(go);
        return;
    }
    // The object comes from a pool, so layer, parent, position, rotation and scale are all set
    // anew and nothing is left over from an earlier use. Only the depth differs between positions.
    TakeLayer(*go, GetNode().GetLayer());
    go->SetParent(&GetNode(), engine::Keep::Local);
    go->SetLocalPosition({0, 0, ReplacementZOffset(pos, currentAnimDirection)});
    go->SetLocalRotation(engine::kNoRotation);
    go->SetLocalScale(engine::Vec3(1));
    SetReplacementObject(pos, go);
}

void GameAvatar::SetReplacementObject(int pos, engine::Node* node) {
    const auto at = static_cast<std::size_t>(pos);
    replacementObjects[at] = node;
    // For the body this finds the new renderer and puts the present buff look on it.
    OnReplacementObjectChanged(pos);
    auto* animator = node ? node->GetComponentInChildren<engine::Animator>() : nullptr;
    replacementAnimators[at] = animator;
    if (animator) InitAnimByAnimState(pos);
}

void GameAvatar::ReleaseReplacement(int pos) {
    const auto at = static_cast<std::size_t>(pos);
    if (engine::Node* object = replacementObjects[at].Get()) {
        // The body goes back to the pool as it came, without this figure's buff look.
        if (pos == kAvatarReplacementPos_Body && showEffectFlag != 0) {
            // Clearing sets the flag to 0, so it is saved and put back afterwards. The next body
            // then receives the same look through OnReplacementObjectChanged.
            const std::int32_t flag = showEffectFlag;
            ClearBuffEffectShow();
            showEffectFlag = flag;
        }
        gamebase::ABObjectPool::Instance().TryRecycleOrDestory(object);
    }
    // The reference has to be empty before the call below, which reads it to find the body's
    // renderer. Otherwise later buff changes would still reach an object that has gone back to the
    // pool.
    replacementObjects[at] = nullptr;
    OnReplacementObjectChanged(pos);
    replacementAnimators[at] = nullptr;
    currentReplacementData[at] = 0;
}

void GameAvatar::OnReplacementObjectChanged(int pos) {
    if (pos != kAvatarReplacementPos_Body) return;
    engine::Node* body = replacementObjects[0].Get();
    bodyRenderer = body ? body->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
    if (bodyRenderer) RefreshBuffEffectShow();
}

// The caller must make sure that the position has an animator, as it is used here without a check.
void GameAvatar::InitAnimByAnimState(int pos) {
    engine::Animator& animator = *replacementAnimators[static_cast<std::size_t>(pos)];
    animator.SetInteger(param_st0, static_cast<int>(currentAnimState));
    animator.SetInteger(param_dir, static_cast<int>(currentAnimDirection));
    const engine::NameHash* hash = AnimStateHash(currentAnimState, currentAnimDirection);
    if (currentAnimState == AnimState::Dead) {
        // A layer that arrives late shows the dead lying, not falling again.
        if (hash) animator.Play(*hash, 1);
        return;
    }
    // A layer that has just loaded missed earlier calls of SetAnimSpeed, so it takes the stored
    // speed here.
    animator.SetSpeed(currentAnimPlaySpeed);
    if (hash) animator.Play(*hash);
}

// The flag is stored even while no body is loaded; the refresh then does nothing, and the look
// appears when the body arrives.
void GameAvatar::ShowBuffEffect(std::int32_t flag) {
    if (flag == showEffectFlag) return;
    showEffectFlag = flag;
    RefreshBuffEffectShow();
}

void GameAvatar::ClearBuffEffectShow() {
    if (showEffectFlag == 0) return;
    showEffectFlag = 0;
    RefreshBuffEffectShow();
}

void GameAvatar::RefreshBuffEffectShow() {
    engine::SpriteRenderer* renderer = bodyRenderer.Get();
    if (!renderer) return;
    engine::Node& sprite = renderer->GetNode();
    auto* special = sprite.GetComponent<SpecialBuffShow>();
    if (showEffectFlag == 0) {
        // Only a sprite that once had a special material carries this component. Without it the
        // material was never exchanged and needs no return.
        if (special) renderer->SetSharedMaterial(special->GetMat(0));
        renderer->SetColor(engine::kWhite);
        return;
    }

    const bool red = (showEffectFlag & kShowEffectFlagSpecialR) != 0;
    const bool green = (showEffectFlag & kShowEffectFlagSpecialG) != 0;
    const bool alpha = (showEffectFlag & kShowEffectFlagAlpha) != 0;
    // Red alone gives (1, 0, 0), green alone (0, 1, 0), both together yellow (1, 1, 0) and neither
    // white. A flag of 10 is 2 + 8, so the body turns red with an alpha of 0.75.
    renderer->SetColor({
        green && !red ? 0.0F : 1.0F,
        red && !green ? 0.0F : 1.0F,
        red || green ? 0.0F : 1.0F,
        alpha ? kBuffAlpha : 1.0F,
    });

    constexpr int kFlagBits = 31;
    // The cap at bit 30 keeps the shift below clear of the sign bit, however large the configured
    // id is.
    const int highest = std::min(GAMECFG::Instance().maxBuffEffectId, kFlagBits - 1);
    // The highest set bit wins, since only one material can be shown: a flag of 48 has bits 4 and
    // 5 and takes material 5, if the configured maximum reaches it. The lower bits are the tints
    // handled above.
    for (int material = highest; material >= kFirstSpecialMaterial; --material) {
        if ((showEffectFlag & (1 << material)) == 0) continue;
        if (!special) special = &sprite.AddComponent<SpecialBuffShow>();
        renderer->SetSharedMaterial(special->GetMat(material));
        return;
    }
    // A tint without a special material must also take back one that an earlier flag has set.
    if (special) renderer->SetSharedMaterial(special->GetMat(0));
}

void GameAvatar::GenerateShadow() {
    engine::SpriteRenderer* renderer = bodyRenderer.Get();
    if (!renderer) return;
    // The counter starts at 0, so the first call makes an image, the second only counts down and
    // the third makes one again. Calls without a body don't count.
    if (preGenerateShadowWait > 0) {
        --preGenerateShadowWait;
        return;
    }
    if (afterImages()) afterImages()(*renderer, replacementObjects[0]->WorldPosition());
    preGenerateShadowWait = 1;
}

// Only the body's animator is asked, and only for the current direction. The time is always
// written, and is 0 unless the state is playing.
GameAvatar::PlayingState GameAvatar::GetPlayingState(AnimState stv, int /*layerIndex*/, float& normalizedTime) const {
    normalizedTime = 0;
    engine::Animator* body = replacementAnimators[0].Get();
    const engine::NameHash* hash = AnimStateHash(stv, currentAnimDirection);
    if (!body || !hash || !body->IsInState(*hash)) return PlayingState::outState;
    normalizedTime = body->NormalizedTime();
    return PlayingState::inState;
}

// Starts the state anew at the given time even if it is already the current one, unlike the
// overload without a time.
void GameAvatar::PlayAnim(AnimState stv, int /*layerIndex*/, float animTime) {
    currentAnimState = stv;
    PlayOnLayers(stv, animTime);
}

void GameAvatar::PlayAnim(AnimState stv) {
    if (stv == currentAnimState) return;
    currentAnimState = stv;
    PlayCurrentAnimImpl();
}

void GameAvatar::PlayCurrentAnimImpl() {
    PlayOnLayers(currentAnimState, 0);
}

void GameAvatar::PlayOnLayers(AnimState state, float normalizedTime) {
    const engine::NameHash* hash = AnimStateHash(state, currentAnimDirection);
    // None and Relax have no hash, so the layers go on with what they were playing, although the
    // caller has already stored the new state.
    if (!hash) return;
    for (int pos = kLastPos; pos >= 0; --pos) {
        if (engine::Animator* animator = replacementAnimators[static_cast<std::size_t>(pos)].Get()) {
            animator->Play(*hash, normalizedTime);
        }
    }
}

void GameAvatar::PlayIdleAnim(bool isTryPlayFightIdle) {
    if (currentAnimState == AnimState::Idle) return;
    // An attack with the flag set leads to FightIdle. A second call leads from there to Idle,
    // because FightIdle is no action itself.
    currentAnimState = isTryPlayFightIdle && IsAction(currentAnimState) ? AnimState::FightIdle : AnimState::Idle;
    PlayCurrentAnimImpl();
}

// Each direction has its own animation states and layer depths, so a turn moves the layers and
// plays the current state from its beginning.
void GameAvatar::SetAnimDirection(CDirection dir) {
    if (dir == currentAnimDirection) return;
    currentAnimDirection = dir;
    ResetAllReplacementZoff();
    PlayCurrentAnimImpl();
}

void GameAvatar::ResetAllReplacementZoff() {
    for (int pos = 0; pos < kAvatarReplacementNum; ++pos) {
        if (engine::Node* object = replacementObjects[static_cast<std::size_t>(pos)].Get()) {
            object->SetLocalPosition({0, 0, ReplacementZOffset(pos, currentAnimDirection)});
        }
    }
}

void GameAvatar::SetAnimSpeed(float speed) {
    if (speed == currentAnimPlaySpeed) return;
    currentAnimPlaySpeed = speed;
    for (const auto& animator : replacementAnimators) {
        if (animator) animator->SetSpeed(speed);
    }
}

// Layers that are present get the speed at once, but state and direction are only stored. Layers
// that load afterwards start from them.
void GameAvatar::ResetAnim() {
    SetAnimSpeed(1);
    currentAnimState = AnimState::Idle;
    currentAnimDirection = CDirection::Up;
}

}  // namespace game
