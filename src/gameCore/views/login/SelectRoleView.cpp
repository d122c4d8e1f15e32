/*
 * Fills the role slots from the server's role list, shows the selected role as a figure and starts
 * the game with it. Init hands one role or null to each slot, settles the selection and refreshes
 * the figure; a selection change refreshes it again. The tab view holds the selected index and the
 * slots hold the role data, so the selected role is looked up through both and not stored here.
 * The slots are gathered on first use, and RoleItems must have run before SelectedRole can find
 * anything.
 */
#include "gameCore/views/login/SelectRoleView.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/GameStart.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/login/LoginRoleView.h"
#include "gameCore/views/login/LoginRoleViewAvatar.h"
#include "gameCore/views/login/SelectRoleItem.h"

namespace game {
namespace {

// Shared by the delete and the recover button, which do nothing but show it.
constexpr std::string_view kNotYetOpen = "功能尚未开启!";
constexpr int kDirections = 8;

}  // namespace

DAVO_COMPONENT(SelectRoleView, engine::Component);

// Searches the children once and keeps the result, even an empty one, so slots added later are not
// picked up. The order found is the slot index that the rest of the class uses.
const std::vector<engine::Ref<SelectRoleItem>>& SelectRoleView::RoleItems() {
    if (!mHasFoundItems) {
        mHasFoundItems = true;
        std::vector<SelectRoleItem*> found;
        GetNode().GetComponentsInChildren(found);
        for (SelectRoleItem* item : found) roleItems.emplace_back(item);
    }
    return roleItems;
}

LoginRoleView* SelectRoleView::ParentRoleView() const {
    return GetNode().GetComponentInParents<LoginRoleView>();
}

void SelectRoleView::Init(const nolt::NET_SIS_enum_role& rl) {
    const auto& items = RoleItems();
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        // Null empties the slots beyond the list: with two roles and three slots, slot 2 gets
        // null.
        SetRole(static_cast<int>(slot), slot < rl.bySimpleInfo.size() ? &rl.bySimpleInfo[slot] : nullptr);
    }
    // A slot that has just been emptied must not stay selected.
    if (roleSelector && !SelectedRole()) roleSelector->SetSelectedIndex(rl.bySimpleInfo.empty() ? -1 : 0);
    // Needed even when the selected index stays the same, since the slot may now hold another
    // role.
    RefreshRoleAvatar();
}

void SelectRoleView::SetRole(int index, const nolt::tagSimRole* tsr) {
    const auto& items = RoleItems();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    if (SelectRoleItem* item = items[static_cast<std::size_t>(index)].Get()) item->SetData(tsr);
}

void SelectRoleView::Show() {
    GetNode().SetShown(true);
}

void SelectRoleView::Hide() {
    GetNode().SetShown(false);
}

void SelectRoleView::OnRoleSelectChanged() {
    RefreshRoleAvatar();
}

// Being const, it cannot gather the slots itself; with roleItems still empty, every index is out
// of range and the result is null. The pointer leads into the slot's own data.
const nolt::tagSimRole* SelectRoleView::SelectedRole() const {
    if (!roleSelector) return nullptr;
    const int index = roleSelector->SelectedIndex();
    if (index < 0 || index >= static_cast<int>(roleItems.size())) return nullptr;
    const SelectRoleItem* item = roleItems[static_cast<std::size_t>(index)].Get();
    return item ? item->GetData() : nullptr;
}

void SelectRoleView::SelectRole(std::int32_t roleId) {
    const auto& items = RoleItems();
    if (!roleSelector) return;
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const SelectRoleItem* item = items[slot].Get();
        // Empty slots are skipped, and the first match wins.
        if (item && item->GetData() && item->GetData()->dw_role_id == roleId) {
            roleSelector->SetSelectedItem(items[slot].Get());
            return;
        }
    }
}

void SelectRoleView::RefreshRoleAvatar() {
    RoleItems();
    const nolt::tagSimRole* role = SelectedRole();
    LoginRoleView* parent = ParentRoleView();
    // The parent's display takes precedence; this page's own avatar is used only without one.
    if (parent && parent->avatarShow) {
        if (role) {
            parent->avatarShow->SetShow(role->eClassType, role->Avatar.bySex);
        } else {
            parent->avatarShow->SetShow(0, 0);
        }
        return;
    }
    if (!avatar) return;
    if (!role) {
        avatar->ReleaseAllModels();
        return;
    }
    avatar->ReleaseAllModels();
    avatar->InitAvatarData(role->Avatar.bySex, role->AvatarEquip.sAvatarEquipBase);
    avatar->SetAnimDirection(CDirection::Down);
    avatar->UpdateAllReplacement();
}

void SelectRoleView::OnStartGameClicked() {
    RoleItems();
    const nolt::tagSimRole* role = SelectedRole();
    if (!role) {
        MessageBox::Show(StringConfig::GetValue("E_Client_4").value_or("E_Client_4"));
        return;
    }
    // A copy, because the pointer leads into a slot that SetData can refill.
    const nolt::tagSimRole chosen = *role;
    LoginDataCache::Instance().SetPlayerSimRoleData(chosen);
    GameStart::RequestStartGame(chosen, false);
}

void SelectRoleView::OnDeleteRoleClicked() {
    MessageBox::Show(std::string(kNotYetOpen));
}

void SelectRoleView::OnRecoverRoleClicked() {
    MessageBox::Show(std::string(kNotYetOpen));
}

void SelectRoleView::OnBeginDrag(const engine::PointerEvent& /*event*/) {
    mDragTurn = 0;
}

void SelectRoleView::OnDrag(const engine::PointerEvent& event) {
    if (!avatar) return;
    // Movement adds up over events, so slow drags count too. Rounding turns the figure from half a
    // step on: 30 pixels give one step and leave -15 to carry over.
    mDragTurn += event.delta.x;
    const int steps = static_cast<int>(std::lround(mDragTurn / kDragPerDirection));
    if (steps == 0) return;
    mDragTurn -= static_cast<float>(steps) * kDragPerDirection;
    const int facing = static_cast<int>(avatar->GetAnimDirection());
    // A negative direction counts as Down, so that there is a valid one to turn from.
    const int from = facing < 0 ? static_cast<int>(CDirection::Down) : facing;
    // Pushed to the right, the figure turns to face the right.
    avatar->SetAnimDirection(static_cast<CDirection>(((from + steps) % kDirections + kDirections) % kDirections));
}

}  // namespace game
