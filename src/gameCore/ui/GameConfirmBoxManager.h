#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/input/Handlers.h"
#include "gameBase/UIKit/TouchIntercept.h"

namespace engine {
class AssetRequest;
class RectNode;
}  // namespace engine

namespace game {

class GameConfirmBox;

/// The invisible full-screen catcher under which the modal boxes lie. While a box shows it takes every pointer event
/// that no box takes, so nothing below can be touched, and a tap on it outside the boxes closes the first shown box
/// that allows it. Boxes are opened by the names of their nodes, loaded from their own bundles ("ui/" and the
/// lower-case name) when missing; a name is made of letters, digits and underscores.
class GameConfirmBoxManager : public gamebase::TouchIntercept, public engine::PressHandler {
public:
    /// Prepares a box just before it opens; false keeps it closed.
    using BeforeOpen = engine::Callback<bool(GameConfirmBox&)>;

    /// Matches the name in any letter case. Never loads.
    GameConfirmBox* GetConfirmBox(std::string_view cbName);
    /// The first box of that class. Never loads.
    template <class T>
    T* GetConfirmBox() {
        const auto& boxes = BoxList();
        for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
            if (auto* match = dynamic_cast<T*>(box->Get())) return match;
        }
        return nullptr;
    }

    void OpenConfirmBox(std::string_view confirmBoxName, BeforeOpen confirmBoxBeforeOpend = nullptr);
    void OnConfirmBoxAssetBundleLoaded(const engine::AssetRequest* request, const std::any& param);

    /// Takes the boxes among the direct children again.
    void RefreshBoxList();
    /// Closes every box, shown or not.
    void CloseAll();
    /// Hides the manager when no box shows.
    void TryDeactive();

    bool HitTest(engine::Vec2 screenPoint) const override;
    /// A tap outside every box.
    void OnClick(const engine::PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    /// The manager may be asked while it has never shown, before its making.
    const std::vector<engine::Ref<GameConfirmBox>>& BoxList();

    /// The boxes in the reverse order of the children; every walk goes from the last to the first.
    std::vector<engine::Ref<GameConfirmBox>> boxList;
    engine::Ref<engine::RectNode> mRect;
    bool mHasBoxList = false;

    DAVO_FIELDS(GameConfirmBoxManager);
};

}  // namespace game
