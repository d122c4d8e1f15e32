#pragma once

#include <cstdint>
#include <memory>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace gamebase {
class IconImage;
}

namespace game {

class GameBuffData;

/// One slot of the buff row: the buff's icon, its stack from two up, and a shade that sweeps over the icon as the buff
/// runs out. A tap opens the details of every buff.
class PlayerBuffUIItem : public engine::Component, public engine::PressHandler {
public:
    /// Shows the buff, or hides the slot for none.
    void Init(std::shared_ptr<GameBuffData> _data);
    void RefreshUI();
    /// The shade only, written when it changed.
    void RefreshBuffTime();
    /// 0 for none.
    std::int32_t ShowBuffId() const;
    const std::shared_ptr<GameBuffData>& Data() const { return data; }

    /// The share of the buff that has run, 1 for a buff without an end.
    static float RunOutShare(float remaining, std::int32_t totalTime);

    void OnClick(const engine::PointerEvent& event) override;

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::Image> cdShow;
    engine::Ref<engine::Label> buffStack;

private:
    std::shared_ptr<GameBuffData> data;
    float preFillAmount = 0;

    DAVO_FIELDS(PlayerBuffUIItem, itemIcon, cdShow, buffStack);
};

}  // namespace game
