#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Dropdown;
class Label;
}  // namespace engine

namespace gamebase {
class IconImage;
class ProgressBarHorizontal;
}  // namespace gamebase

namespace game {

/// The HUD panel of the player's own role: its head, name and level, health, mana and experience, and the drop-down
/// of the PK mode, entry i for mode i. A tap on the head opens the role window and the bag.
class PlayerHeadPanel : public engine::Component, public DataCache::RoleDataListener {
public:
    /// The icon set of the roles' faces, by the class's and sex's number.
    static constexpr std::string_view kRoleHeadIcons = "rolehead";

    /// Everything, once the role's record is there.
    void RefreshUI();
    void RefreshHpBar();
    void RefreshMpBar();
    /// Also after a change of level, which changes what the level needs.
    void RefreshExpBar();
    /// Rewrites the label only when the level or the rebirth level changed.
    void RefreshLevelText();
    void RefreshNameText();
    void RefreshHeadIcon();
    /// The drop-down shows the role's mode without announcing it, so that a restored mode is not sent back.
    void RefreshPkMode();
    void SetHpShowText(std::int32_t hp, std::int32_t maxHp);
    void SetMpShowText(std::int32_t mp, std::int32_t maxMp);
    void SetExpShowText(std::int64_t curExp, std::int64_t maxExp, float p);

    /// "123/9999 (1.23%)", "1.23万/5万 (24.69%)", "1.5亿/2亿 (75.00%)".
    static std::string ExpText(std::int64_t curExp, std::int64_t maxExp, float p);
    /// The share of the maximum, 0 when there is no maximum.
    static float Ratio(std::int64_t value, std::int64_t maximum);

    /// The player chose a mode in the drop-down.
    void OnPkModeChanged();
    void OnHeadIconClicked();

    void OnRoleAttChanged(std::int32_t attType, std::int32_t attValue) override;
    void OnRoleExpChanged() override;
    void OnRoleLevelChanged() override;
    void OnRoleStateChanged() override;
    void OnRoleAvatarChanged() override {}
    void OnRoleWeightChanged() override {}
    void OnRoleDataInited() override;

    engine::Ref<engine::Label> roleName;
    engine::Ref<engine::Label> roleLevel;
    engine::Ref<gamebase::IconImage> headIcon;
    engine::Ref<engine::Dropdown> pkMode;
    engine::Ref<gamebase::ProgressBarHorizontal> hpBar;
    engine::Ref<gamebase::ProgressBarHorizontal> mpBar;
    engine::Ref<gamebase::ProgressBarHorizontal> expBar;
    engine::Ref<engine::Label> hpBarTextInfo;
    engine::Ref<engine::Label> mpBarTextInfo;
    engine::Ref<engine::Label> expBarTextInfo;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::int32_t lev = -1;
    std::int32_t rebirthLev = -1;

    DAVO_FIELDS(PlayerHeadPanel, roleName, roleLevel, headIcon, pkMode, hpBar, mpBar, expBar, hpBarTextInfo,
                mpBarTextInfo, expBarTextInfo, OnPkModeChanged, OnHeadIconClicked);
};

}  // namespace game
