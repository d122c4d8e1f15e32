#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class RectNode;
}

namespace game {

/// One full window of the in-game interface: the bag, the role window, the shop. It lies under the view root of the
/// GameViewManager and is opened, closed and found by the name of its node. Closing only hides it: a view, once
/// there, stays until the interface root goes.
class GameView : public engine::Component {
public:
    /// Played when the view opens or closes; empty plays nothing.
    std::string openAudio;
    std::string closeAudio;
    /// The depth that the view takes in the stack, in local units of the view root.
    std::int32_t zDepthSize = 0;

    engine::RectNode& Trans();
    /// Its own shown flag, whatever its parents say.
    bool IsOpened() const;

    /// Shows a hidden view, or raises an open one (whose parameter is then ignored). Null is no parameter, which is not
    /// the same as the empty one.
    void Open(const std::optional<std::string>& param);
    /// Finishes the first opening of a view just made from its bundle, which shows from its making.
    void OpenAfterABLoaded(const std::optional<std::string>& param);
    void Close();

    /// Moves the view to the last place among its siblings; true when its place changed.
    bool SetTop();
    /// Has the interface root's view manager work out every view's depth again.
    void RefreshZPosition();
    /// Puts the view at depth cz when it is not there; true when it moved. zds is always its depth size.
    bool SortZPosition(std::int32_t cz, std::int32_t& zds);

    /// Through the interface root; nothing without one.
    void OpenAnotherView(std::string_view viewNameAndParam);
    void OpenConfirmBox(std::string_view confirmBoxName);

    /// Before a hidden view shows, with the request's parameter; false keeps it hidden.
    virtual bool OnBeforeOpen(const std::optional<std::string>& param);
    /// One view event; true when this view has handled it.
    virtual bool OnViewEvent(std::string_view eventType, const std::any& param);
    /// Each time the view has become shown, after the depths are worked out.
    virtual void OnOpend() {}
    /// After Close has hidden it.
    virtual void OnClosed() {}

protected:
    /// Its reaction to becoming shown: the depths, then OnOpend. A view that replaces it gets neither.
    void OnEnabled() override;

private:
    engine::Ref<engine::RectNode> mTrans;

    DAVO_FIELDS(GameView, openAudio, closeAudio, zDepthSize, Close);
};

}  // namespace game
