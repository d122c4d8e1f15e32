/*
 * Ties a node's visibility to one key in the interface root. ChangeKey moves the registration and
 * RefreshShow then asks the root for the key's state, while OnDestroyed takes the dot out again.
 */
#include "gameCore/ui/Redpoint.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/ui/GameUI.h"

namespace game {

DAVO_COMPONENT(Redpoint, engine::Component);

void Redpoint::OnStart() {
    if (!hadSetRegisterKey) ChangeKey(key);
}

void Redpoint::ChangeKey(std::string_view k) {
    // Set before the early returns, so that OnStart does not replace a key given by code with the
    // template's.
    hadSetRegisterKey = true;
    // An empty key is no key.
    std::optional<std::string> next;
    if (!k.empty()) next.emplace(k);
    if (currentRegisterKey == next) return;
    GameUI* root = GameUI::Instance();
    if (!root) return;
    // The old key is left before the new one is taken, so the dot is never registered under two.
    if (currentRegisterKey) root->UnregisterRedpoint(*currentRegisterKey, *this);
    currentRegisterKey = std::move(next);
    if (currentRegisterKey) root->RegisterRedpoint(*currentRegisterKey, *this);
    RefreshShow();
}

void Redpoint::RefreshShow() {
    GameUI* root = GameUI::Instance();
    if (!root) return;
    if (currentRegisterKey && root->IsRedpointOpen(*currentRegisterKey)) {
        Show();
    } else {
        Hide();
    }
}

void Redpoint::Show() {
    GetNode().SetShown(true);
}

void Redpoint::Hide() {
    GetNode().SetShown(false);
}

void Redpoint::OnDestroyed() {
    GameUI* root = GameUI::Instance();
    // The root may already be gone when the dot is destroyed.
    if (root && currentRegisterKey) root->UnregisterRedpoint(*currentRegisterKey, *this);
}

}  // namespace game
