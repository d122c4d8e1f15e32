#include "gameCore/ui/SceneStallInfo.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/SceneStallInfoPanel.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

/// A plate never gets narrower than a finger, even before its title has come.
constexpr float kLeastWidth = 44;

}  // namespace

DAVO_COMPONENT(SceneStallInfo, engine::RectComponent);

void SceneStallInfo::OnCreated() {
    const engine::Node* parent = GetNode().Parent();
    mPanel = parent ? parent->GetComponent<SceneStallInfoPanel>() : nullptr;
}

void SceneStallInfo::Show(CEntity* ga) {
    attach = ga;
    GetNode().SetShown(ga != nullptr);
    if (ga) UpdatePosition();
}

void SceneStallInfo::SetStallName(const std::optional<std::string>& stallName) {
    if (!mText) return;
    // A player names the stall, so the title is shown as typed, tags and all.
    mText->SetText(stallName ? engine::LiteralMarkup(*stallName) : std::string());
    GetRectNode().SetWidth(std::max(mText->PreferredWidth() + kTextMargin, kLeastWidth));
}

void SceneStallInfo::UpdatePosition() {
    const CEntity* unit = attach.Get();
    if (!unit || !mPanel) return;
    const engine::Vec2 local = mPanel->ScreenPointToLocalPoint(unit->GetStallTittleScreenPosition());
    GetRectNode().SetAnchoredPosition(local);
}

void SceneStallInfo::OnClick(const engine::PointerEvent& /*event*/) {
    const CEntity* unit = attach.Get();
    GameUI* root = GameUI::Instance();
    if (!unit || !root) return;
    root->OpenView(sulo::Format("StallView:{0}", unit->uid));
}

}  // namespace game
