#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "gameCore/ui/BattleNumDraw.h"
#include "gameCore/ui/BattleNumMotion.h"

namespace engine {
class Canvas;
}

namespace game {

/// The damage, heal and experience numbers and the hint pictures that float up over units. One graphic draws every
/// live entry as quads of a single mesh cut from one glyph texture, so hundreds of numbers cost one draw. Every glyph
/// and hint sprite must lie on the texture of the first digit of `enemyTakedDamageConfig`.
class BattleNumManager : public engine::Graphic {
public:
    /// One look of numbers.
    struct BattleNumberConfig {
        BattleNumMotion motion;
        /// Element d is the picture of digit d.
        std::vector<std::shared_ptr<engine::Sprite>> sprites;
        /// The gap between neighbouring digits.
        float numFontSpace = 0;

        DAVO_FIELDS(BattleNumberConfig, motion, sprites, numFontSpace)
    };

    /// The hint pictures over one side; a missing one shows nothing.
    struct BattleHintConfig {
        std::shared_ptr<engine::Sprite> parry;
        std::shared_ptr<engine::Sprite> miss;
        std::shared_ptr<engine::Sprite> magicMiss;
        std::shared_ptr<engine::Sprite> poisonMiss;
        std::shared_ptr<engine::Sprite> absorb;
        std::shared_ptr<engine::Sprite> immunity;

        DAVO_FIELDS(BattleHintConfig, parry, miss, magicMiss, poisonMiss, absorb, immunity)
    };

    /// Experience: an optional picture before the digits.
    struct BattleExpConfig {
        std::shared_ptr<engine::Sprite> expSprite;
        BattleNumMotion motion;
        std::vector<std::shared_ptr<engine::Sprite>> numSprites;
        float numFontSpace = 0;

        DAVO_FIELDS(BattleExpConfig, expSprite, motion, numSprites, numFontSpace)
    };

    /// More live entries than this refuse new ones.
    static constexpr std::size_t kMaxLiveEntries = 1024;
    static constexpr std::size_t kInitialEntries = 64;

    /// The live manager, or null.
    static BattleNumManager* Instance() { return sInstance.Get(); }

    BattleNumManager();

    // Each takes a screen point in pixels and shows nothing where that point is not on the layer. Damage comes as the
    // negative change of health; its size is shown.

    void ShowEnemyTakedDamage(std::int32_t dmgNum, engine::Vec3 src_pos);
    void ShowCritDamageByEnemy(std::int32_t dmgNum, engine::Vec3 src_pos);
    void ShowFriendTakedDamage(std::int32_t dmgNum, engine::Vec3 src_pos);
    void ShowCritDamageByFriend(std::int32_t dmgNum, engine::Vec3 src_pos);
    void ShowHeal(std::int32_t dmgNum, engine::Vec3 src_pos);
    void ShowFriendParryHint(engine::Vec3 src_pos);
    void ShowEnemyParryHint(engine::Vec3 src_pos);
    void ShowFriendMissHint(engine::Vec3 src_pos);
    void ShowEnemyMissHint(engine::Vec3 src_pos);
    void ShowFriendMagicMissHint(engine::Vec3 src_pos);
    void ShowEnemyMagicMissHint(engine::Vec3 src_pos);
    void ShowFriendPoisonMissHint(engine::Vec3 src_pos);
    void ShowEnemyPoisonMissHint(engine::Vec3 src_pos);
    void ShowFriendAbsorbHint(engine::Vec3 src_pos);
    void ShowEnemyAbsorbHint(engine::Vec3 src_pos);
    void ShowFriendImmunityHint(engine::Vec3 src_pos);
    void ShowEnemyImmunityHint(engine::Vec3 src_pos);
    void ShowExpNumber(std::int32_t expNum, engine::Vec3 src_pos);

    // The same at a point of the layer's own space.

    void AddNumber(const BattleNumberConfig& numConfig, std::int32_t number, engine::Vec2 screenPosition);
    void AddHint(const std::shared_ptr<engine::Sprite>& sp, engine::Vec2 screenPosition);
    void AddExpNumber(std::int32_t number, engine::Vec2 screenPosition);

    /// Every live entry goes back to the pool at once.
    void Clear();
    /// The decimal digits of |number|, least significant first; 0 gives none.
    static std::vector<std::uint8_t>& SplitNumber(std::int32_t number, std::vector<std::uint8_t>& outlist);

    /// In order of their making.
    const std::vector<std::unique_ptr<BattleNumDraw>>& drawList() const { return mDrawList; }

    const engine::Texture* MainTexture() const override { return mMainTexture.get(); }

    BattleNumberConfig enemyTakedDamageConfig;
    BattleNumberConfig enemyTakedCritDamageConfig;
    BattleNumberConfig friendTakedDamageConfig;
    BattleNumberConfig friendTakedCritDamageConfig;
    BattleNumberConfig healNumberConfig;
    BattleHintConfig friendHint;
    BattleHintConfig enemyHint;
    BattleNumMotion hintMotion;
    BattleExpConfig expNumberConfig;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void BuildMesh(engine::Mesh& mesh) override;

private:
    void OnUpdate() override;

    /// The point of the layer under a screen point.
    bool ToLocal(engine::Vec3 src_pos, engine::Vec2& local) const;
    void ShowNumberAt(const BattleNumberConfig& numConfig, std::int32_t number, engine::Vec3 src_pos);
    void ShowHintAt(const std::shared_ptr<engine::Sprite>& sp, engine::Vec3 src_pos);
    /// Pushes the digits of `numCache` from the most significant one that fits.
    static void PushDigits(BattleNumDraw& entry, const std::vector<std::uint8_t>& digits,
                           const std::vector<std::shared_ptr<engine::Sprite>>& sprites, float fontSpace);

    static inline engine::Ref<BattleNumManager> sInstance;

    std::vector<std::unique_ptr<BattleNumDraw>> mDrawList;
    engine::Ref<engine::Canvas> mCanvas;
    std::shared_ptr<engine::Texture> mMainTexture;
    std::vector<std::uint8_t> numCache;

    DAVO_FIELDS(BattleNumManager, enemyTakedDamageConfig, enemyTakedCritDamageConfig, friendTakedDamageConfig,
                friendTakedCritDamageConfig, healNumberConfig, friendHint, enemyHint, hintMotion, expNumberConfig);
};

}  // namespace game
