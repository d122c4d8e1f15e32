/*
 * Fills one slot of the recommendation box from a server record and passes a tap up to the box.
 * The record carries the role id but the name comes from the data pool, which may not have it yet,
 * so the slot asks again on a timer. The slot keeps at most one such timer, and it is cancelled
 * when the slot is emptied or destroyed.
 */
#include "gameCore/views/social/FriendRecommendItem.h"

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/views/social/FriendRecommendView.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(FriendRecommendItem, engine::Component);

namespace {

constexpr std::string_view kLevelFormat = "Lv.{0}";
/// An icon id that shows no icon.
constexpr std::int32_t kNoIcon = -1;

}  // namespace

void FriendRecommendItem::OnDestroyed() {
    CancelRetry();
}

void FriendRecommendItem::CancelRetry() {
    if (mRetry) mRetry->Cancel();
    mRetry = nullptr;
}

void FriendRecommendItem::InitData(const nolt::social::sMakeFriendsItem* data) {
    if (!data) {
        GetNode().SetShown(false);
        // The id goes back to 0 and the timer stops, so a hidden slot does not go on asking for
        // its former role's name.
        dataRoleId = 0;
        CancelRetry();
        return;
    }
    GetNode().SetShown(true);
    // Class and sex come from the wire: a pair without a head shows none.
    if (itemIcon) itemIcon->SetIconId(Constants::TryGetHeadIcon(data->eClassType, data->by_sex).value_or(kNoIcon));
    if (profImage) profImage->SetState(data->eClassType);
    if (levText) levText->SetText(sulo::Format(kLevelFormat, data->nLevel));
    // The id must be set before RefreshName, which reads it to know whose name to ask for.
    dataRoleId = data->dwDestRoleID;
    RefreshName();
}

void FriendRecommendItem::RefreshName() {
    // A slot refilled while it waits drops the old timer here, so repeated fills do not pile up
    // calls.
    CancelRetry();
    if (dataRoleId == 0) {
        if (nameText) nameText->SetText("");
        return;
    }
    const std::optional<std::string> name = DataPool::Instance().RequestRoleName(dataRoleId);
    if (nameText) nameText->SetText(engine::LiteralMarkup(name.value_or("")));
    // A miss leaves the name blank and plans one more try, 0.2 seconds later, which comes through
    // this method again.
    if (!name) mRetry = engine::CallAfter(kNameRetrySeconds, Bind(this, &FriendRecommendItem::RefreshName));
}

void FriendRecommendItem::SelectShow(bool isShow) {
    if (selectShow) selectShow->SetShown(isShow);
}

void FriendRecommendItem::OnClick(const engine::PointerEvent& /*event*/) {
    // The slot does not mark itself: the box stores the id and then sets the mark of the shown
    // slots, which also clears the former choice.
    if (auto* box = GetNode().GetComponentInParents<FriendRecommendView>()) box->SetSelectRole(dataRoleId);
}

}  // namespace game
