#pragma once

#include <any>
#include <string_view>

#include "engine/scene/Fields.h"
#include "gameCore/app/Constants.h"
#include "gameCore/ui/GameView.h"

namespace engine {
class Label;
}  // namespace engine

namespace gamebase {
class TabView;
}  // namespace gamebase

namespace game {

/// The role window, "RoleView": the role's name and guild in its head and tab pages below (the worn equipment, the
/// skills, the titles). While it is open a double tap on a piece of equipment in the bag puts it on.
class GameRoleView : public GameView {
public:
    /// Item templates above this id are equipment.
    static constexpr std::int32_t kEquipTmplIdFloor = Constants::ITEM_ID_EQUIP_START;

    /// Each showing writes the head again and goes back to the first tab.
    void OnOpend() override;
    /// Takes a bag double tap on equipment; leaves everything else to the other views.
    /// The close button of its window.
    void OnCloseClicked() { Close(); }
    bool OnViewEvent(std::string_view eventType, const std::any& param) override;

    engine::Ref<engine::Label> tittle;
    engine::Ref<engine::Label> guildInfo;
    engine::Ref<gamebase::TabView> mTabView;

private:
    DAVO_FIELDS(GameRoleView, tittle, guildInfo, mTabView, OnCloseClicked);
};

}  // namespace game
