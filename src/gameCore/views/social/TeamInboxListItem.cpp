/*
 * Draws the parts that both inbox rows share and passes their two buttons on as one yes-or-no
 * Answer. The derived row supplies the role through GetFace and must bind its notice before
 * calling the refreshes.
 */
#include "gameCore/views/social/TeamInboxListItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/ui/PooledNameLabel.h"

namespace game {

DAVO_COMPONENT(TeamInboxListItem, gamebase::ScrollItemsViewItem);

void TeamInboxListItem::RefreshName() {
    if (!roleName) return;
    // Blank until the name has come, rather than the name of the row's last notice.
    roleName->ShowNormalText("");
    if (const auto face = GetFace()) roleName->ShowName(PooledNameLabel::NameType::roleName, face->roleId);
}

void TeamInboxListItem::RefreshUI() {
    const auto face = GetFace();
    if (roleLev) roleLev->SetText(face ? std::to_string(face->level) : std::string());
    // A row without a notice falls back to state 0, as rows are reused.
    if (roleProf) roleProf->SetState(face ? face->prof : 0);
}

void TeamInboxListItem::OnAcceptClicked() {
    Answer(true);
}

void TeamInboxListItem::OnRefuseClicked() {
    Answer(false);
}

}  // namespace game
