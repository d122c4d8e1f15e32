#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameProtocal/login/RoleList.h"

namespace gamebase {
class TabView;
}  // namespace gamebase

namespace game {

class GameAvatar;
class LoginRoleView;
class SelectRoleItem;

/// The selection page of the role screen: up to three role slots, a preview of the selected role that a drag turns,
/// and the start button.
class SelectRoleView : public engine::Component, public engine::DragHandler {
public:
    /// How far a drag turns the preview to the next direction, in pixels.
    static constexpr float kDragPerDirection = 45;

    /// The first roles fill the slots in order; the rest are not shown.
    void Init(const nolt::NET_SIS_enum_role& rl);
    /// Nothing for a slot that the page does not have.
    void SetRole(int index, const nolt::tagSimRole* tsr);
    void Show();
    void Hide();
    void OnRoleSelectChanged();
    void RefreshRoleAvatar();
    void OnStartGameClicked();
    void OnDeleteRoleClicked();
    void OnRecoverRoleClicked();
    /// The role of the selected slot, or null.
    const nolt::tagSimRole* SelectedRole() const;
    /// Selects the slot that holds that role; nothing changes when none does.
    void SelectRole(std::int32_t roleId);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

    engine::Ref<gamebase::TabView> roleSelector;
    engine::Ref<GameAvatar> avatar;

private:
    const std::vector<engine::Ref<SelectRoleItem>>& RoleItems();
    LoginRoleView* ParentRoleView() const;

    std::vector<engine::Ref<SelectRoleItem>> roleItems;
    bool mHasFoundItems = false;
    float mDragTurn = 0;

    DAVO_FIELDS(SelectRoleView, roleSelector, avatar, OnRoleSelectChanged, OnStartGameClicked, OnDeleteRoleClicked,
                OnRecoverRoleClicked);
};

}  // namespace game
