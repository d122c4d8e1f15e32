/*
 * Copies the notices out of the server list data, fills the title list from them and shows the
 * content of the chosen one. A row's index is also its index in mNotices, which is how a selection
 * finds its text, so both must keep the same order.
 */
#include "gameCore/views/login/LoginNoticeView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/app/CustomServerlistData.h"

namespace game {

DAVO_COMPONENT(LoginNoticeView, engine::Component);

void LoginNoticeView::OnStart() {
    const auto list = CustomServerlistData::Instance();
    InitView(list ? &list->noticeInfo : nullptr);
    if (mNoticeSelectTypes) {
        mNoticeSelectTypes->OnSelectIndexChanged.Add(engine::Bind(this, &LoginNoticeView::OnNoticeSelectTypeChanged));
    }
}

void LoginNoticeView::InitView(const std::vector<SDKLoginServer::NoticeData>* noticeData) {
    if (!noticeData || noticeData->empty() || !mNoticeSelectTypes) {
        HideView();
        return;
    }
    mNotices = *noticeData;
    std::vector<std::shared_ptr<SDKLoginServer::NoticeData>> items;
    for (const auto& notice : mNotices) items.push_back(std::make_shared<SDKLoginServer::NoticeData>(notice));
    mNoticeSelectTypes->SetItems(items);
    ShowView();
    mNoticeSelectTypes->SetSelectedIndex(0);
    // Set directly because OnStart adds the selection handler only after InitView, so selecting
    // row 0 above does not reach that handler on the first run.
    SetContentShow(mNotices.front().content);
}

void LoginNoticeView::OnNoticeSelectTypeChanged(int selectType) {
    // An index outside the notices, such as -1, leaves the shown text alone; with three notices
    // only 0 to 2 pass.
    if (selectType < 0 || selectType >= static_cast<int>(mNotices.size())) return;
    SetContentShow(mNotices[static_cast<std::size_t>(selectType)].content);
}

void LoginNoticeView::SetContentShow(std::string_view text) {
    if (!mNoticeContentShow) return;
    mNoticeContentShow->SetText(text);
    if (auto* scroll = mNoticeContentShow->GetNode().GetComponentInParents<engine::ScrollView>()) scroll->ScrollToTop();
}

void LoginNoticeView::ShowView() {
    GetNode().SetShown(true);
}

void LoginNoticeView::HideView() {
    GetNode().SetShown(false);
}

}  // namespace game
