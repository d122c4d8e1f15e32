#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Toggle;
}

namespace game {

/// The switch of one recycle kind. Kind 0 stands for no kind and always shows off.
class RecycleSettingItem : public engine::Component {
public:
    void OnRecycleTypeEnableChanged(bool v);

    std::int32_t attachRecycleType = 0;
    /// Its own node's toggle when unset.
    engine::Ref<engine::Toggle> mSwitch;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    DAVO_FIELDS(RecycleSettingItem, attachRecycleType, mSwitch);
};

}  // namespace game
