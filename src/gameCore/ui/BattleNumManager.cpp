/*
 * Keeps a list of pooled BattleNumDraw entries and draws them as one mesh. A Show call maps its
 * screen point into the layer and hands it on to an Add method, which takes an entry from the
 * pool, pushes its glyphs, starts it with Init and appends it. OnUpdate ages the list on real
 * time, gives expired entries back and marks the mesh dirty, and BuildMesh lets the remaining
 * entries write their quads. The number methods share the scratch buffer numCache, which holds
 * just the last number split.
 */
#include "gameCore/ui/BattleNumManager.h"

#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectComponent.h"

namespace game {

DAVO_COMPONENT(BattleNumManager, engine::Graphic);

namespace {

constexpr std::size_t kDigitCount = 10;
/// What a full row of eight digits can say; a larger number shows this.
constexpr std::int64_t kLargestShown = 99999999;

/// The largest number that `room` digits can say.
std::int64_t LargestOf(std::size_t room) {
    // Appends one 9 per digit of room: 3 gives 9, 99, 999, and a room of 0 gives 0.
    std::int64_t largest = 0;
    for (std::size_t digit = 0; digit < room; ++digit) largest = largest * 10 + 9;
    return largest;
}

bool HasDigits(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    // PushDigits indexes the sprites by digit without a check, so all ten must exist before it
    // runs. Null elements pass here and are skipped there.
    return sprites.size() >= kDigitCount;
}

}  // namespace

BattleNumManager::BattleNumManager() {
    mDrawList.reserve(kInitialEntries);
    numCache.reserve(BattleNumDraw::MAX_DRAW_COUNT);
    SetTakesPointer(false);
}

void BattleNumManager::OnCreated() {
    // A second manager removes its own node and leaves before it touches sInstance, so the first
    // one stays in charge.
    if (sInstance) {
        engine::Log::Error("BattleNumManager is SingleInstance!");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    mCanvas = GetNode().GetComponentInParents<engine::Canvas>();
    const auto& digits = enemyTakedDamageConfig.sprites;
    // Read once, here: changing the sprites of the config later does not change the texture that
    // the mesh is drawn with.
    mMainTexture = !digits.empty() && digits.front() ? digits.front()->GetTexture() : nullptr;
}

void BattleNumManager::OnDestroyed() {
    // A rejected duplicate comes through here too, and must not clear the reference to the manager
    // that is still live.
    if (sInstance.Get() == this) sInstance = nullptr;
    for (auto& entry : mDrawList) BattleNumDraw::Pool::Recycle(std::move(entry));
    mDrawList.clear();
}

bool BattleNumManager::ToLocal(engine::Vec3 src_pos, engine::Vec2& local) const {
    const auto point = engine::ScreenToLocal(GetNode(), engine::Vec2(src_pos));
    // `local` is left unwritten on failure, so callers use it only after a true result.
    if (!point) return false;
    local = *point;
    return true;
}

void BattleNumManager::ShowNumberAt(const BattleNumberConfig& numConfig, std::int32_t number, engine::Vec3 src_pos) {
    engine::Vec2 local;
    if (ToLocal(src_pos, local)) AddNumber(numConfig, number, local);
}

void BattleNumManager::ShowHintAt(const std::shared_ptr<engine::Sprite>& sp, engine::Vec3 src_pos) {
    engine::Vec2 local;
    if (ToLocal(src_pos, local)) AddHint(sp, local);
}

void BattleNumManager::ShowEnemyTakedDamage(std::int32_t dmgNum, engine::Vec3 src_pos) {
    ShowNumberAt(enemyTakedDamageConfig, dmgNum, src_pos);
}

void BattleNumManager::ShowCritDamageByEnemy(std::int32_t dmgNum, engine::Vec3 src_pos) {
    ShowNumberAt(enemyTakedCritDamageConfig, dmgNum, src_pos);
}

void BattleNumManager::ShowFriendTakedDamage(std::int32_t dmgNum, engine::Vec3 src_pos) {
    ShowNumberAt(friendTakedDamageConfig, dmgNum, src_pos);
}

void BattleNumManager::ShowCritDamageByFriend(std::int32_t dmgNum, engine::Vec3 src_pos) {
    ShowNumberAt(friendTakedCritDamageConfig, dmgNum, src_pos);
}

void BattleNumManager::ShowHeal(std::int32_t dmgNum, engine::Vec3 src_pos) {
    ShowNumberAt(healNumberConfig, dmgNum, src_pos);
}

void BattleNumManager::ShowFriendParryHint(engine::Vec3 src_pos) {
    ShowHintAt(friendHint.parry, src_pos);
}

void BattleNumManager::ShowEnemyParryHint(engine::Vec3 src_pos) {
    ShowHintAt(enemyHint.parry, src_pos);
}

void BattleNumManager::ShowFriendMissHint(engine::Vec3 src_pos) {
    ShowHintAt(friendHint.miss, src_pos);
}

void BattleNumManager::ShowEnemyMissHint(engine::Vec3 src_pos) {
    ShowHintAt(enemyHint.miss, src_pos);
}

void BattleNumManager::ShowFriendMagicMissHint(engine::Vec3 src_pos) {
    ShowHintAt(friendHint.magicMiss, src_pos);
}

void BattleNumManager::ShowEnemyMagicMissHint(engine::Vec3 src_pos) {
    ShowHintAt(enemyHint.magicMiss, src_pos);
}

void BattleNumManager::ShowFriendPoisonMissHint(engine::Vec3 src_pos) {
    ShowHintAt(friendHint.poisonMiss, src_pos);
}

void BattleNumManager::ShowEnemyPoisonMissHint(engine::Vec3 src_pos) {
    ShowHintAt(enemyHint.poisonMiss, src_pos);
}

void BattleNumManager::ShowFriendAbsorbHint(engine::Vec3 src_pos) {
    ShowHintAt(friendHint.absorb, src_pos);
}

void BattleNumManager::ShowEnemyAbsorbHint(engine::Vec3 src_pos) {
    ShowHintAt(enemyHint.absorb, src_pos);
}

void BattleNumManager::ShowFriendImmunityHint(engine::Vec3 src_pos) {
    ShowHintAt(friendHint.immunity, src_pos);
}

void BattleNumManager::ShowEnemyImmunityHint(engine::Vec3 src_pos) {
    ShowHintAt(enemyHint.immunity, src_pos);
}

void BattleNumManager::ShowExpNumber(std::int32_t expNum, engine::Vec3 src_pos) {
    engine::Vec2 local;
    if (ToLocal(src_pos, local)) AddExpNumber(expNum, local);
}

std::vector<std::uint8_t>& BattleNumManager::SplitNumber(std::int32_t number, std::vector<std::uint8_t>& outlist) {
    outlist.clear();
    // In 64 bits, so that the smallest Int32 has a size too.
    for (std::int64_t rest = std::llabs(std::int64_t{number}); rest > 0; rest /= 10) {
        outlist.push_back(static_cast<std::uint8_t>(rest % 10));
    }
    return outlist;
}

void BattleNumManager::PushDigits(BattleNumDraw& entry, const std::vector<std::uint8_t>& digits,
                                  const std::vector<std::shared_ptr<engine::Sprite>>& sprites, float fontSpace) {
    const std::size_t shown = std::min<std::size_t>(digits.size(), BattleNumDraw::MAX_DRAW_COUNT);
    // Counts down from the last element, the most significant digit. The test comes before the
    // decrement, so the unsigned index stops at 0 without wrapping, and an empty list pushes
    // nothing.
    for (std::size_t index = shown; index-- > 0;) {
        const auto& sprite = sprites[digits[index]];
        // A digit without a picture is left out, and the rest of the number is still shown.
        if (!sprite) continue;
        if (!entry.PushDraw(*sprite, fontSpace)) return;
    }
}

void BattleNumManager::AddNumber(const BattleNumberConfig& numConfig, std::int32_t number,
                                 engine::Vec2 screenPosition) {
    if (!HasDigits(numConfig.sprites)) {
        engine::Log::Error("BattleNumberConfig 没有正确设置");
        return;
    }
    // The limit is tested before the entry is added: with 1024 live one more is still taken, and
    // from 1025 on new ones are dropped silently. Leaving before the pool is asked means that no
    // entry is taken and then lost.
    if (mDrawList.size() > kMaxLiveEntries) return;
    auto entry = BattleNumDraw::Pool::Aquire();
    // A number longer than the row shows the largest that it can hold, rather than its last eight digits.
    const std::int64_t size = std::min<std::int64_t>(std::llabs(number), kLargestShown);
    // The cap is far below the largest Int32, so the narrowing loses nothing: -2147483648 becomes
    // 2147483648 in 64 bits and then 99999999.
    SplitNumber(static_cast<std::int32_t>(size), numCache);
    PushDigits(*entry, numCache, numConfig.sprites, numConfig.numFontSpace);
    entry->Init(screenPosition, numConfig.motion);
    // The mesh is not marked dirty here; the next OnUpdate does that, since the list is no longer
    // empty.
    mDrawList.push_back(std::move(entry));
}

void BattleNumManager::AddHint(const std::shared_ptr<engine::Sprite>& sp, engine::Vec2 screenPosition) {
    // Unlike a number with too few sprites, a hint without a picture is dropped without a log
    // entry.
    if (!sp || mDrawList.size() > kMaxLiveEntries) return;
    auto entry = BattleNumDraw::Pool::Aquire();
    entry->PushDraw(*sp, 0);
    entry->Init(screenPosition, hintMotion);
    mDrawList.push_back(std::move(entry));
}

void BattleNumManager::AddExpNumber(std::int32_t number, engine::Vec2 screenPosition) {
    if (!HasDigits(expNumberConfig.numSprites)) {
        engine::Log::Error("exNumberConfig 没有正确设置");
        return;
    }
    if (mDrawList.size() > kMaxLiveEntries) return;
    auto entry = BattleNumDraw::Pool::Aquire();
    std::size_t room = BattleNumDraw::MAX_DRAW_COUNT;
    if (expNumberConfig.expSprite) {
        entry->PushDraw(*expNumberConfig.expSprite, 0);
        // The picture uses up one place of the row, so the digits get one fewer. If the row holds
        // eight, 12345678 is then shown as 9999999, but in full without the picture.
        --room;
    }
    const std::int64_t size = std::min<std::int64_t>(std::llabs(number), LargestOf(room));
    SplitNumber(static_cast<std::int32_t>(size), numCache);
    PushDigits(*entry, numCache, expNumberConfig.numSprites, expNumberConfig.numFontSpace);
    entry->Init(screenPosition, expNumberConfig.motion);
    mDrawList.push_back(std::move(entry));
}

void BattleNumManager::Clear() {
    for (auto& entry : mDrawList) {
        entry->Clear();
        BattleNumDraw::Pool::Recycle(std::move(entry));
    }
    mDrawList.clear();
    // Needed here because OnUpdate returns early on an empty list and would leave the old quads in
    // the mesh.
    MarkMeshDirty();
}

void BattleNumManager::OnUpdate() {
    // The frame in which the last entry expires still gets past this test and marks the mesh
    // dirty, so the final numbers disappear before the updates go idle.
    if (mDrawList.empty()) return;
    // Read once, so that all entries are aged against the same moment.
    const auto now = engine::Clock::RealTimeFloat();
    // The survivors close up in their order, in one pass however many expire together.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < mDrawList.size(); ++index) {
        auto& entry = mDrawList[index];
        if (entry->DoUpdate(now)) {
            entry->Clear();
            BattleNumDraw::Pool::Recycle(std::move(entry));
        } else {
            // Moves a survivor into the first free slot. With entries A, B, C and B expired, C
            // moves from 2 to 1 and `kept` ends at 2.
            if (kept != index) mDrawList[kept] = std::move(entry);
            ++kept;
        }
    }
    // The slots cut off here hold only pointers that were moved from, so no entry is destroyed.
    mDrawList.resize(kept);
    MarkMeshDirty();
}

void BattleNumManager::BuildMesh(engine::Mesh& mesh) {
    // Oldest first, as entries are appended and OnUpdate keeps their order.
    for (const auto& entry : mDrawList) entry->OnDraw(mesh);
}

}  // namespace game
