#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}

namespace gamebase {
class StateImage;
}

namespace game {

class PooledNameLabel;

/// A row of one of the two team inboxes: the other role's name, level and class, and the buttons that take up or turn
/// down its notice. Each inbox's row says which role its notice names and how the answer goes out.
class TeamInboxListItem : public gamebase::ScrollItemsViewItem {
public:
    void RefreshName();
    void RefreshUI();
    void OnAcceptClicked();
    void OnRefuseClicked();

    engine::Ref<PooledNameLabel> roleName;
    engine::Ref<engine::Label> roleLev;
    engine::Ref<gamebase::StateImage> roleProf;

protected:
    /// What the row shows of the other role.
    struct Face {
        std::int32_t roleId = 0;
        std::int32_t level = 0;
        std::int32_t prof = 0;
    };

    /// The bound notice's role; none while the row has no notice.
    virtual std::optional<Face> GetFace() const = 0;
    /// Sends the answer, then the box drops the notice, which rebinds this row.
    virtual void Answer(bool accept) = 0;

private:
    DAVO_FIELDS(TeamInboxListItem, roleName, roleLev, roleProf, OnAcceptClicked, OnRefuseClicked);
};

}  // namespace game
