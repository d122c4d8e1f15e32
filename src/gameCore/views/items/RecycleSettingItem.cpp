#include "gameCore/views/items/RecycleSettingItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameBagView.h"

namespace game {

DAVO_COMPONENT(RecycleSettingItem, engine::Component);

namespace {

/// The bag's recycle marks follow at once while it is open.
GameBagView* OpenBagView() {
    GameUI* root = GameUI::Instance();
    GameBagView* bag = root ? root->FindView<GameBagView>(GameBagView::kViewName) : nullptr;
    return bag && bag->IsOpened() ? bag : nullptr;
}

}  // namespace

void RecycleSettingItem::OnCreated() {
    if (!mSwitch) mSwitch = GetNode().GetComponent<engine::Toggle>();
    if (mSwitch) mSwitch->onValueChanged.Add(engine::Bind(this, [this](bool on) { OnRecycleTypeEnableChanged(on); }));
}

void RecycleSettingItem::OnEnabled() {
    if (!mSwitch) return;
    const bool on = attachRecycleType != 0 && PlayerSetting::Instance().ExistRecycleType(attachRecycleType);
    mSwitch->SetOn(on);
}

void RecycleSettingItem::OnRecycleTypeEnableChanged(bool v) {
    // Kind 0 marks the items that have no recycle kind: they are never recycled.
    if (attachRecycleType == 0) {
        if (v && mSwitch) mSwitch->SetOn(false);
        return;
    }
    PlayerSetting& setting = PlayerSetting::Instance();
    if (setting.ExistRecycleType(attachRecycleType) == v) return;
    if (v) {
        setting.AddRecycleType(attachRecycleType);
        if (GameBagView* bag = OpenBagView()) bag->OnAutoRecycleTypeAdded(attachRecycleType);
    } else {
        setting.RemoveRecycleType(attachRecycleType);
        if (GameBagView* bag = OpenBagView()) bag->OnAutoRecycleTypeRemoved(attachRecycleType);
    }
}

}  // namespace game
