#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
}  // namespace engine

namespace gamebase {
class IconImage;
class ProgressBarHorizontal;
}  // namespace gamebase

namespace game {

class CEntity;
class GameScene;

/// The HUD panel of the local player's target: head, name with the owner of its loot, level, health and mana. Hidden
/// while there is no target. A tap on the head of another player's role opens a menu of social actions.
class TargetHeadPanel : public engine::Component {
public:
    /// The actions on another player, in the order of the menu.
    static const std::array<std::string, 7> MenuNames;

    /// The target's id, 0 without one.
    std::int32_t targetActorId() const;
    /// Null while there is no target, or once it has left its scene.
    CEntity* targetActor() const;

    void SetTarget(CEntity* ta);
    /// Hides the panel without a target, else shows it and reads every value again.
    void Refresh();
    void RefreshNameText();
    void RefreshLevelText();
    void RefreshHpBar();
    void RefreshMpBar();
    void RefreshHeadIcon();
    void SetHpShowText(std::int32_t hp, std::int32_t maxHp);
    void SetMpShowText(std::int32_t mp, std::int32_t maxMp);
    void Show();
    void Hide();

    /// The name line: the name, and the owner of its loot in the owner's colour when known.
    static std::string NameText(std::string_view name, std::string_view owner);

    void OnHeadIconClicked();
    /// The player tapped the panel's clear control.
    void ShowNull();
    /// `context` is the panel.
    static void OnMenuClicked(std::int32_t menuIndex, std::string_view menuName, const std::any& context);

    engine::Ref<engine::Label> roleName;
    engine::Ref<engine::Label> roleLevel;
    engine::Ref<gamebase::IconImage> headIcon;
    engine::Ref<gamebase::ProgressBarHorizontal> hpBar;
    engine::Ref<gamebase::ProgressBarHorizontal> mpBar;
    engine::Ref<engine::Label> hpBarTextInfo;
    engine::Ref<engine::Label> mpBarTextInfo;

private:
    /// The menu's action on the target that is shown now.
    void DoMenuAction(std::string_view menuName);

    engine::Ref<CEntity> mTargetActor;
    /// The scene that the target belonged to when it was set.
    engine::Ref<GameScene> mTargetScene;
    std::int32_t lev = -1;

    DAVO_FIELDS(TargetHeadPanel, roleName, roleLevel, headIcon, hpBar, mpBar, hpBarTextInfo, mpBarTextInfo,
                OnHeadIconClicked, ShowNull);
};

}  // namespace game
