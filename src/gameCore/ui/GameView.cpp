/*
 * Shows, hides and raises one window through its node's shown flag and its place among its
 * siblings. Open asks OnBeforeOpen, moves the node last and shows it; OnEnabled then has GameUI's
 * view manager redo the depths, which comes back to each view through SortZPosition.
 */
#include "gameCore/ui/GameView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/world/GameAudioManager.h"

namespace game {

DAVO_COMPONENT(GameView, engine::Component);

namespace {

void PlaySound(const std::string& audioName) {
    if (!audioName.empty()) GameAudioManager::Instance().PlayUIAudio(audioName);
}

}  // namespace

engine::RectNode& GameView::Trans() {
    if (!mTrans) mTrans = engine::RectNode::From(&GetNode());
    return *mTrans;
}

bool GameView::IsOpened() const {
    return GetNode().IsShown();
}

void GameView::Open(const std::optional<std::string>& param) {
    if (IsOpened()) {
        if (SetTop()) RefreshZPosition();
        return;
    }
    if (!OnBeforeOpen(param)) {
        GetNode().SetShown(false);
        return;
    }
    // Raised before it is shown, so that the depth pass started by OnEnabled already sees the
    // final order.
    const bool moved = SetTop();
    if (!IsOpened()) {
        GetNode().SetShown(true);
    } else if (moved) {
        // Reached when OnBeforeOpen has itself shown the node: its OnEnabled ran before the move,
        // so the depths are worked out again.
        RefreshZPosition();
    }
    PlaySound(openAudio);
}

void GameView::OpenAfterABLoaded(const std::optional<std::string>& param) {
    if (!OnBeforeOpen(param)) {
        // The view is already shown at this point, so a refusal has to hide it.
        GetNode().SetShown(false);
        return;
    }
    GetNode().MoveToLast();
    RefreshZPosition();
    PlaySound(openAudio);
}

void GameView::Close() {
    if (!IsOpened()) return;
    GetNode().SetShown(false);
    PlaySound(closeAudio);
    OnClosed();
}

bool GameView::SetTop() {
    engine::Node& node = GetNode();
    const engine::Node* parent = node.Parent();
    // The last of 3 children has index 2, and 2 + 1 equals 3, so nothing moves.
    if (!parent || node.SiblingIndex() + 1 == parent->ChildCount()) return false;
    node.MoveToLast();
    return true;
}

void GameView::RefreshZPosition() {
    GameUI* root = GameUI::Instance();
    if (root && root->viewManager) root->viewManager->AdjustAllViewsZPosition();
}

bool GameView::SortZPosition(std::int32_t cz, std::int32_t& zds) {
    // Set before the early return, because the manager adds it up even for a view that stays put.
    zds = zDepthSize;
    engine::Node& node = GetNode();
    engine::Vec3 position = node.LocalPosition();
    const auto depth = static_cast<float>(cz);
    if (position.z == depth) return false;
    position.z = depth;
    node.SetLocalPosition(position);
    return true;
}

void GameView::OpenAnotherView(std::string_view viewNameAndParam) {
    if (GameUI* root = GameUI::Instance()) root->OpenView(viewNameAndParam);
}

void GameView::OpenConfirmBox(std::string_view confirmBoxName) {
    if (GameUI* root = GameUI::Instance()) root->OpenConfirmBox(confirmBoxName);
}

bool GameView::OnBeforeOpen(const std::optional<std::string>& /*param*/) {
    return true;
}

bool GameView::OnViewEvent(std::string_view /*eventType*/, const std::any& /*param*/) {
    return false;
}

void GameView::OnEnabled() {
    RefreshZPosition();
    OnOpend();
}

}  // namespace game
