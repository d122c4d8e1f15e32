#pragma once

#include <cstdint>
#include <string>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameProtocal/title/Titles.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

namespace gamebase {
class ScrollItemsView;
class SelectableShow;
}  // namespace gamebase

namespace game::data::config {
struct RoleTitle;
}

namespace game {

/// A row of the title page: the title's name and the switch that wears it. A tap shows its description and how long it
/// lasts.
class GameRoleTitleItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    void RefreshUI();
    /// From the switch: wears the title or takes it off. Ignored while the row sets the switch itself, and for a title
    /// that the table lacks.
    void OnEnableUseChanged(bool isOn);
    /// The bound title; null when none.
    const nolt::title::tagTitleData* data() const;

    void OnClick(const engine::PointerEvent& event) override;

    /// The tooltip of a title gained at that packed server date: its description and until when it is valid.
    static std::string TooltipText(const data::config::RoleTitle& title, std::int32_t gainedAt);

    engine::Ref<engine::Label> titleName;
    engine::Ref<engine::Toggle> titleEnable;

protected:
    void OnCreated() override;
    void OnItemSourceChanged() override;
    void ShowSelect(bool isSelected) override;

private:
    engine::Ref<gamebase::SelectableShow> mSelectShow;
    engine::Ref<gamebase::ScrollItemsView> mView;
    bool isRefreshing = false;

    DAVO_FIELDS(GameRoleTitleItem, titleName, titleEnable, OnEnableUseChanged);
};

}  // namespace game
