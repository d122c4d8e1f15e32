/*
 * Takes the label's laid-out text as the template once, at creation, and writes the formatted
 * values over it at each enabling; reading it later would find values where the keys had been.
 */
#include "gameCore/views/items/GameRolePropDesc.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameCore/state/DataCache.h"

namespace game {

DAVO_COMPONENT(GameRolePropDesc, engine::Component);

void GameRolePropDesc::OnCreated() {
    if (!mText) mText = GetNode().GetComponent<engine::Label>();
    if (mText) mFormatter.emplace(mText->Text());
}

void GameRolePropDesc::OnEnabled() {
    RefreshString();
}

void GameRolePropDesc::RefreshString() {
    if (!mText || !mFormatter) return;
    mText->SetText(mFormatter->Format(DataCache::Instance()));
}

}  // namespace game
