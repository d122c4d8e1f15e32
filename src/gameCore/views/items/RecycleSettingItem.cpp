#include "gameCore/views/items/RecycleSettingItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"
#include "gameCore/state/PlayerSetting.h"

namespace game {

DAVO_COMPONENT(RecycleSettingItem, engine::Component);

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
    // The settings tell the open bag, whose recycle marks follow at once.
    if (v) {
        PlayerSetting::Instance().AddRecycleType(attachRecycleType);
    } else {
        PlayerSetting::Instance().RemoveRecycleType(attachRecycleType);
    }
}

}  // namespace game
