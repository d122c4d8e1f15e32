#pragma once

#include <string_view>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"

namespace gamebase {
class SelectableButton;
}

namespace game {

/// Where the player chooses which kinds of item the recycle button decomposes, and whether it happens by itself. The
/// switches change the role's settings at once; the server gets them when the view closes.
class RecycleSettingView : public GameView {
public:
    static constexpr std::string_view kViewName = "RecycleSettingView";

    /// Recycles the bag's items of the enabled kinds; with none enabled it says so and opens this view. Shared by the
    /// bag's recycle button and this view's own.
    static void RecycleBagItems();

    void OnAutoRecycleEnableChanged(bool v);
    void DoRecycleItems();
    void OnCloseClicked() { Close(); }

    void OnOpend() override;
    void OnClosed() override;

    engine::Ref<gamebase::SelectableButton> autoRecycleSwitch;

protected:
    void OnCreated() override;

private:
    DAVO_FIELDS(RecycleSettingView, autoRecycleSwitch, DoRecycleItems, OnCloseClicked);
};

}  // namespace game
