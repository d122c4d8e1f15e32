#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"
#include "gameCore/views/social/TeamInbox.h"
#include "gameProtocal/team/Applications.h"

namespace gamebase {
class CustomListView;
}

namespace game {

/// The box of the applications to the role's team, a row each with its accept and refuse buttons, and a button that
/// drops them all. It lies hidden among the boxes from the start, since the applications are handed to it as they
/// come, and it keeps them, closed or open, until they are answered, withdrawn or cleared. Applications do not
/// expire: the server withdraws those that end unanswered.
class TeamAcceptView : public GameConfirmBox {
public:
    static constexpr std::string_view kName = "TeamAcceptView";
    using AcceptData = std::shared_ptr<nolt::team::NET_SIS_apply_data>;

    /// A second application of the same role is a row of its own.
    void OnNewAcceptData(nolt::team::NET_SIS_apply_data data);
    /// That very record. When the box empties, the notice on the main screen goes.
    void RemoveAcceptData(const AcceptData& data);
    /// The latest application of that role, withdrawn by the server.
    void RemoveAcceptData(std::int32_t roleId);
    /// The applications dated before the server's present time.
    void RemoveTimeOutAcceptData();
    void RefreshList();
    /// Drops every application, rows and all, leaving the notice to the caller: a notice of the other kind has come.
    void ClearData();
    /// Asks the server to drop them all, and empties the box.
    void OnClearClicked();

    const std::vector<AcceptData>& AcceptDatas() const { return acceptDatas.Records(); }

    engine::Ref<gamebase::CustomListView> acceptList;
    /// Shows while the box holds nothing.
    engine::Ref<engine::Node> emptyShow;

private:
    /// Shows what is left, and takes the notice away when nothing is.
    void AfterRemoval();

    TeamInbox<nolt::team::NET_SIS_apply_data> acceptDatas;

    DAVO_FIELDS(TeamAcceptView, acceptList, emptyShow, OnClearClicked);
};

}  // namespace game
