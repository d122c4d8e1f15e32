/*
 * Draws the columns that the social rows share and runs the menu entries that they have in common.
 * When the list gives a row a new source, RefreshUI asks the derived row for its Face, draws the
 * shared columns and leaves the rest to DrawOwnColumns. A tap opens the derived row's menu and
 * selects the row in its list. The menu's choice comes back through the derived class, which may
 * pass it on to RunCommonMenu.
 */
#include "gameCore/views/social/SocialListItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PooledNameLabel.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/social/SocialView.h"
#include "gameProtocal/team/Invitations.h"

namespace game {

DAVO_COMPONENT(SocialListItem, gamebase::ScrollItemsViewItem);

void SocialListItem::OnCreated() {
    // Both are looked up once and may be missing: a row without them simply shows no selection or
    // reports none.
    mSelectShow = GetNode().GetComponent<gamebase::SelectableShow>();
    mView = GetNode().GetComponentInParents<gamebase::ScrollItemsView>();
}

void SocialListItem::OnItemSourceChanged() {
    RefreshUI();
}

void SocialListItem::ShowSelect(bool isSelected) {
    if (mSelectShow) mSelectShow->SetSelected(isSelected);
}

engine::Color SocialListItem::ColumnColor(engine::Color onlineColor, bool online) {
    return online ? onlineColor : SocialView::OfflineColor;
}

// Text and colour are set together, so a row reused for another record does not keep the former
// one's colour. An offline record at level 12 shows "12" in OfflineColor, whatever colour is
// passed in.
void SocialListItem::ShowColumn(engine::Label* label, std::string_view text, engine::Color onlineColor, bool online) {
    if (!label) return;
    label->SetText(text);
    label->SetColor(ColumnColor(onlineColor, online));
}

void SocialListItem::RefreshUI() {
    const std::optional<Face> face = GetFace();
    if (!face) {
        // Without a record the texts are emptied one by one, since the row may still show its last
        // record. The derived row must do the same for its own labels in ClearOwnColumns.
        if (roleName) roleName->ShowNormalText("");
        for (engine::Label* label : {roleProf.Get(), roleLev.Get(), roleSex.Get()}) {
            if (label) label->SetText("");
        }
        ClearOwnColumns();
        return;
    }
    const bool online = face->online;
    if (roleName) {
        roleName->ShowName(PooledNameLabel::NameType::roleName, face->roleId);
        roleName->SetColor(ColumnColor(SocialView::DefaultNameColor, online));
    }
    // Class and sex come from the wire: a value without a name shows nothing.
    ShowColumn(roleProf.Get(), Constants::TryGetProfName(face->prof).value_or(""), SocialView::DefaultProfColor,
               online);
    ShowColumn(roleLev.Get(), std::to_string(face->level), SocialView::DefaultLevColor, online);
    ShowColumn(roleSex.Get(), Constants::TryGetSexName(face->sex).value_or(""), SocialView::DefaultSexColor, online);
    // Own columns come last and only with a face, so a derived row may read its record there
    // without a check.
    DrawOwnColumns(online);
}

void SocialListItem::OnClick(const engine::PointerEvent& event) {
    const std::span<const std::string> menu = Menu();
    GameUI* root = GameUI::Instance();
    // The popup needs entries, a bound record and a live interface. If one is missing the tap
    // still selects the row below.
    if (!menu.empty() && GetFace() && root && root->menuPopup) {
        root->menuPopup->Show(menu, MenuCallback(), MenuContext(), event.position);
    }
    if (mView) mView->SetSelectedIndex(ItemIndex());
}

void SocialListItem::RunCommonMenu(std::int32_t menuIndex, std::int32_t target) {
    GameUI* root = GameUI::Instance();
    switch (menuIndex) {
        // Viewing and chatting need the interface root and do nothing without it; the team
        // invitation goes straight to the server.
        case kMenuView:
            if (root) root->TryOpenOtherRoleView(target);
            break;
        case kMenuTeam: NetManager::Send(nolt::team::NET_SIC_invite_join_team{.dwDestRoleID = target}); break;
        case kMenuPrivateChat: {
            // The chat window is placed in the interface from the start; it is found, never loaded.
            auto* chat = root ? root->FindView<ChatView>(ChatView::kName) : nullptr;
            if (!chat) break;
            // The target is set before the window opens, so that it opens on this role.
            chat->SetChatTarget(target);
            chat->Open(std::nullopt);
            break;
        }
        // Other indexes are left alone here; a row with a fourth entry handles it before it calls
        // this method.
        default: break;
    }
}

}  // namespace game
