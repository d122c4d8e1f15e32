#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamebase {

/// Something with two looks, selected and normal, that hands its state down to the selectables on its node's direct
/// children (those that are there when it first changes), and so to theirs.
///
/// A template may set `selected`, which stores the state without changing the look.
class SelectableShow : public engine::Component {
public:
    bool Selected() const { return mSelected; }
    /// Stores the state only, leaving the look and the children as they are.
    void StoreSelected(bool selected) { mSelected = selected; }

    /// Changes the state and the look, then the children's, from the first child to the last. Nothing when the state
    /// is unchanged.
    void SetSelected(bool bSelect);
    void ChangeSelect() { SetSelected(!mSelected); }

protected:
    virtual void OnShowSelected() = 0;
    virtual void OnShowDeselected() = 0;

private:
    bool mSelected = false;
    /// Collected at the first change and kept, from the last child to the first.
    std::optional<std::vector<engine::Ref<SelectableShow>>> mChildShows;

    DAVO_FIELDS(SelectableShow, mSelected);
};

}  // namespace gamebase
