#pragma once

#include <optional>

#include "gameBase/UIKit/TabItem.h"
#include "gameProtocal/login/RoleList.h"

namespace engine {
class Label;
}  // namespace engine

namespace gamebase {
class StateImage;
}  // namespace gamebase

namespace game {

/// A role slot of the selection page: the role's name, level and class icon. A filled slot is a tab that selects the
/// role; a tap on an empty one opens the creation page.
class SelectRoleItem : public gamebase::TabItem {
public:
    const std::optional<nolt::tagSimRole>& data() const { return mData; }
    const nolt::tagSimRole* GetData() const { return mData ? &*mData : nullptr; }
    /// Null empties the slot.
    void SetData(const nolt::tagSimRole* tsr);
    void OnCreateRoleClick();

    void OnClick(const engine::PointerEvent& event) override;

    engine::Ref<engine::Label> nameText;
    engine::Ref<gamebase::StateImage> profIcon;
    engine::Ref<engine::Node> selectedShow;

protected:
    void OnShowSelected() override;
    void OnShowDeselected() override;

private:
    std::optional<nolt::tagSimRole> mData;

    DAVO_FIELDS(SelectRoleItem, nameText, profIcon, selectedShow);
};

}  // namespace game
