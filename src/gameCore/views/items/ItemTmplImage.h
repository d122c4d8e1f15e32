#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Color.h"
#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scheduler.h"

namespace engine {
class Animator;
class Image;
class Label;
class RectNode;
}  // namespace engine

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

/// The icon of an item template with its glow and an optional count. A template with an introduction has a framed
/// background and opens the item tooltip on a tap.
class ItemTmplImage : public engine::Component, public engine::PressHandler {
public:
    /// Before the item icons have loaded, the icon is looked for again after the first and every further wait.
    static constexpr double kFirstCheck = 1;
    static constexpr double kNextCheck = 0.3;

    void SetTmplAndNum(std::int32_t tmplId, std::int32_t num);
    /// A template that does not exist shows the icon that was laid out.
    void SetItemTmpl(std::int32_t id);
    /// Counts below 2 show nothing.
    void SetItemNumShow(std::int32_t num);
    void SetImageColor(engine::Color c);

    void OnClick(const engine::PointerEvent& event) override;

    /// Null while it shows none.
    const data::config::ItemTmpl* ItemTmpl() const { return itemTmpl; }

    /// Shown when the template has an introduction, or when there is no template.
    engine::Ref<engine::Image> background;
    /// Its own image when unset.
    engine::Ref<engine::Image> mImage;
    /// Driven by the triggers "st0" to "st16", by the template's glow.
    engine::Ref<engine::Animator> glowShow;
    engine::Ref<engine::Label> itemNum;
    /// Shown from the start when not 0.
    std::int32_t defaultTmplId = 0;
    std::int32_t defaultItemNum = 1;

protected:
    void OnCreated() override { InitComponent(); }
    void OnEnabled() override { RefreshGlowShow(); }
    void OnStart() override;

private:
    void InitComponent();
    void RefreshImage();
    void RefreshGlowShow();
    void delaySetImage();
    /// Shows the template's icon, or looks again later while the set is loading. A new request tries the set again
    /// when its bundle failed; the checks after it only wait for the set.
    void LookUpIcon(bool isNewRequest);
    void ScheduleCheck(double seconds);

    const data::config::ItemTmpl* itemTmpl = nullptr;
    std::shared_ptr<engine::Sprite> mDefaultSprite;
    engine::Ref<engine::RectNode> mRect;
    bool hadInitedComponent = false;
    engine::Ref<engine::Task> mCheck;

    DAVO_FIELDS(ItemTmplImage, background, mImage, glowShow, itemNum, defaultTmplId, defaultItemNum, SetItemTmpl);
};

}  // namespace game
