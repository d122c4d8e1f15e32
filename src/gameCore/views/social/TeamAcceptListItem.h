#pragma once

#include <memory>
#include <optional>

#include "gameCore/views/social/TeamInboxListItem.h"
#include "gameProtocal/team/Applications.h"

namespace game {

class TeamAcceptView;

/// A row of the application box: the applicant's name, level and class, and the buttons that admit or refuse it.
class TeamAcceptListItem : public TeamInboxListItem {
protected:
    void OnItemSourceChanged() override;
    std::optional<Face> GetFace() const override;
    void Answer(bool accept) override;

private:
    TeamAcceptView* View();

    engine::Ref<TeamAcceptView> mView;
    std::shared_ptr<nolt::team::NET_SIS_apply_data> data;

    DAVO_FIELDS(TeamAcceptListItem);
};

}  // namespace game
