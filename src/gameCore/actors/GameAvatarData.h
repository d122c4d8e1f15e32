#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Callback.h"
#include "gameProtocal/role/Avatar.h"

namespace game {

namespace data::config {
struct ItemTmpl;
}  // namespace data::config

struct RoleCreateAvatar;

/// The look that a figure should have: the resource ids of its layers by display position, in the full variant and in
/// the simple one that the player may choose to see.
class GameAvatarData {
public:
    static constexpr int kPositions = 8;
    static constexpr int kFashionPos = 6;
    static constexpr int kWeaponPos = 2;
    static constexpr std::int32_t kDefaultMaleBody = 1001;
    static constexpr std::int32_t kDefaultFemaleBody = 2001;

    void InitSex(std::uint8_t sex) { this->sex = sex; }
    /// From the equipment that the server reports; the suit effect is not shown.
    void Setup(const nolt::tagAvatarEquipBase& ae);
    void Setup(const RoleCreateAvatar* rca);
    void SetupMonster(std::int32_t monsterModelId);
    void Set(const nolt::tagEquipDisplay& ae);
    /// An unknown template counts as no item: the plain body at position 0, nothing elsewhere.
    void Set(int pos, const data::config::ItemTmpl* itemTmpl);
    /// What the position shows with the player's setting for simple figures. A fashion outfit hides everything but
    /// itself and the weapon.
    std::int32_t GetDisplayReplacement(int pos) const { return GetDisplayReplacement(pos, IsShowSimpleAvatar()); }
    std::int32_t GetDisplayReplacement(int pos, bool isShowSimpleAvatar) const;
    /// The player's setting for simple figures, as the per-role settings tell it; the full look until they do.
    static bool IsShowSimpleAvatar();
    using SimpleAvatarSetting = engine::Callback<bool()>;
    static void SetSimpleAvatarSetting(SimpleAvatarSetting setting);
    void Clear();

    std::array<std::int32_t, kPositions> replacements{};
    std::array<std::int32_t, kPositions> simpleReplacements{};
    std::uint8_t sex = 0;

private:
    std::int32_t DefaultBody() const { return sex != 0 ? kDefaultMaleBody : kDefaultFemaleBody; }
};

}  // namespace game
