/*
 * Turns the class tab, the sex tab and the typed name into a create-role request, and redraws the
 * preview and the class description when a tab changes. The tabs alone hold the choice;
 * SelectedProf and SelectedSex read them on each call, so the preview and the request follow the
 * same rules. A successful reply is put in LoginDataCache before GameStart is asked to start with
 * the new role.
 */
#include "gameCore/views/login/CreatRoleView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/GameStart.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/login/LoginRoleView.h"
#include "gameCore/views/login/LoginRoleViewAvatar.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

// Index in sexSelector of the tab that SelectedSex turns into sex 0.
constexpr int kFemaleTab = 1;

}  // namespace

DAVO_COMPONENT(CreatRoleView, engine::Component);

LoginRoleView* CreatRoleView::ParentRoleView() const {
    return GetNode().GetComponentInParents<LoginRoleView>();
}

void CreatRoleView::Show() {
    GetNode().SetShown(true);
    RefreshRoleAvatar();
    RefreshProfDesc();
}

void CreatRoleView::Hide() {
    GetNode().SetShown(false);
}

void CreatRoleView::CloseView() {
    // The list that the selection page holds may be older than a role made here.
    if (LoginRoleView* parent = ParentRoleView()) parent->ReturnToSelectRole();
}

std::int32_t CreatRoleView::SelectedProf() const {
    const int index = profSelector ? profSelector->SelectedIndex() : 0;
    // Tabs count from 0 and classes from 1, so tab 2 gives class 3. A negative index is raised to
    // 0 first: -1 gives class 1, the same as a missing selector.
    return std::max(index, 0) + 1;
}

std::uint8_t CreatRoleView::SelectedSex() const {
    const int index = sexSelector ? sexSelector->SelectedIndex() : 0;
    // Tab 1 gives 0 and any other index gives 1, so a missing selector or an index of -1 counts as
    // the first tab.
    return index == kFemaleTab ? 0 : 1;
}

void CreatRoleView::OnProfSelectChanged() {
    engine::Log::Info("当前选择职业:{0}", profSelector ? profSelector->SelectedIndex() : -1);
    RefreshRoleAvatar();
    RefreshProfDesc();
}

void CreatRoleView::OnSexSelectChanged() {
    engine::Log::Info("当前选择性别:{0}", sexSelector ? sexSelector->SelectedIndex() : -1);
    RefreshRoleAvatar();
    RefreshProfDesc();
}

void CreatRoleView::OnRandomNameClicked() {
    // The key itself is shown when no text is found for it.
    MessageBox::Show(StringConfig::GetValue("E_Client_5").value_or("E_Client_5"));
}

void CreatRoleView::OnStartGameClicked() {
    const std::string name = nameInput ? nameInput->Text() : std::string();
    // An unfit name ends here with its error text, before a request is built.
    if (const char* error = LoginRoleView::CheckRoleNameError(name)) {
        MessageBox::Show(std::string(error));
        return;
    }
    nolt::NET_SIC_create_role request;
    request.eClassType = SelectedProf();
    request.AvatarAtt.bySex = SelectedSex();
    sulo::CodingHelper::EncodeUnicode(name, request.szRoleName);
    NetManager::Request<nolt::NET_SIC_create_role, nolt::NET_SIS_create_role>(
        request,
        engine::Bind(this, [this](sulo::Pooled<nolt::NET_SIS_create_role> reply) { OnCreateRole(reply.Get()); }));
}

void CreatRoleView::OnCreateRole(const nolt::NET_SIS_create_role* reply) {
    // Whether the role was made is unknown, and another try might make a second one.
    if (!reply) return NetManager::BreakOnUnreadableReply();
    // A refusal leaves the page and its fields as they are, so the player can change the name and
    // press start again.
    if (reply->dw_error_code != 0) {
        MessageBox::Show(StringConfig::GetFormatValueById("E_SelectRole", reply->dw_error_code));
        return;
    }
    // A reply without a role record ends quietly: nothing is cached and no start is requested.
    if (reply->bySimRoleInfo.empty()) return;
    const nolt::tagSimRole role = reply->bySimRoleInfo.front();
    LoginDataCache::Instance().SetPlayerSimRoleData(role);
    GameStart::RequestStartGame(role, true);
    // Without a world to lead into, the new role waits on the selection page.
    if (!GameStart::IsInstalled()) {
        // The id goes along because the selection page does not hold the new role yet; it is
        // selected once the fresh list arrives.
        if (LoginRoleView* parent = ParentRoleView()) parent->ReturnToSelectRole(role.dw_role_id);
    }
}

void CreatRoleView::RefreshRoleAvatar() {
    const std::int32_t prof = SelectedProf();
    const std::uint8_t sex = SelectedSex();
    LoginRoleView* parent = ParentRoleView();
    // The parent's avatar display comes first. This page's own avatar is dressed only when there
    // is no parent or the parent has no display set.
    if (parent && parent->avatarShow) {
        parent->avatarShow->SetShow(prof, sex);
        return;
    }
    if (!avatar || createShowAvatars.empty()) return;
    avatar->InitAvatarData(sex, GetAvatarShow(prof, sex));
    avatar->SetAnimDirection(CDirection::Down);
    avatar->UpdateAllReplacement();
}

void CreatRoleView::RefreshProfDesc() {
    // Back from class number to list index: class 3 shows profDesc[2] and hides the others. A
    // class beyond the end of the list hides them all.
    const int shown = SelectedProf() - 1;
    for (std::size_t index = 0; index < profDesc.size(); ++index) {
        if (engine::Node* desc = profDesc[index].Get()) desc->SetShown(static_cast<int>(index) == shown);
    }
}

const RoleCreateAvatar* CreatRoleView::GetAvatarShow(std::int32_t prof, std::uint8_t sex) const {
    const auto found = std::ranges::find_if(
        createShowAvatars, [&](const RoleCreateAvatar& preset) { return preset.prof == prof && preset.sex == sex; });
    // The pointer leads into createShowAvatars, so it holds only until that vector is changed.
    return found == createShowAvatars.end() ? nullptr : &*found;
}

}  // namespace game
