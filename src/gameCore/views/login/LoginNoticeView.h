#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
}  // namespace engine

namespace gamebase {
class CustomListView;
}  // namespace gamebase

namespace game {

namespace SDKLoginServer {
struct NoticeData;
}  // namespace SDKLoginServer

/// The notice window of the login scene: the notices' titles down the side and the chosen one's text beside them.
/// Without notices it stays hidden.
class LoginNoticeView : public engine::Component {
public:
    void InitView(const std::vector<SDKLoginServer::NoticeData>* noticeData);
    void OnNoticeSelectTypeChanged(int selectType);
    /// Shows the text from its top.
    void SetContentShow(std::string_view text);
    void ShowView();
    void HideView();

    engine::Ref<engine::Label> mNoticeContentShow;
    engine::Ref<gamebase::CustomListView> mNoticeSelectTypes;

private:
    void OnStart() override;

    std::vector<SDKLoginServer::NoticeData> mNotices;

    DAVO_FIELDS(LoginNoticeView, mNoticeContentShow, mNoticeSelectTypes, OnNoticeSelectTypeChanged, ShowView, HideView);
};

}  // namespace game
