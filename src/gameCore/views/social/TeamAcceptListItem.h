#pragma once

#include <memory>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameProtocal/team/Applications.h"

namespace engine {
class Label;
}

namespace gamebase {
class StateImage;
}

namespace game {

class PooledNameLabel;
class TeamAcceptView;

/// A row of the application box: the applicant's name, level and class, and the buttons that admit or refuse it.
class TeamAcceptListItem : public gamebase::ScrollItemsViewItem {
public:
    void RefreshName();
    void RefreshUI();
    void OnAcceptClicked();
    void OnRefuseClicked();

    engine::Ref<PooledNameLabel> roleName;
    engine::Ref<engine::Label> roleLev;
    engine::Ref<gamebase::StateImage> roleProf;

protected:
    void OnItemSourceChanged() override;

private:
    /// Sends the answer, then the box drops the record, which rebinds this row.
    void Answer(bool accept);
    TeamAcceptView* View();

    engine::Ref<TeamAcceptView> mView;
    std::shared_ptr<nolt::team::NET_SIS_apply_data> data;

    DAVO_FIELDS(TeamAcceptListItem, roleName, roleLev, roleProf, OnAcceptClicked, OnRefuseClicked);
};

}  // namespace game
