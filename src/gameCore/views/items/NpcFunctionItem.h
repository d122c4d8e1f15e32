#pragma once

#include <cstdint>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game::data::config {
struct NpcFunction;
}

namespace game {

/// A button of the NPC dialog: a quest of the NPC or one of its functions. A tap runs it: opens a view or a quest,
/// travels, repairs, turns the dialog's page, proposes or divorces, pays, hops to the cross server or calls the
/// script module.
class NpcFunctionItem : public gamebase::ScrollItemsViewItem {
public:
    /// A quest button shows the quest's title, or nothing when the quest is unknown; any other row its caption.
    void RefreshUI();
    /// Bound to the row's button.
    void OnClicked();

    /// Asks before the repair of one worn slot, or of all of them for a negative slot, and what it costs.
    static void ConfirmRepair(std::int32_t repairType, std::int32_t repairPos);
    /// Sends the repair; its answer shows as a tip.
    static void RequestRepair(std::int32_t repairType, std::int32_t repairPos);
    /// What a tap on that row does.
    static void Run(const data::config::NpcFunction& function);

    /// The bound row; null when none.
    const data::config::NpcFunction* data() const;

    engine::Ref<engine::Label> functionDesc;
    /// Shown on quest buttons only.
    engine::Ref<engine::Node> questMark;

protected:
    void OnItemSourceChanged() override { RefreshUI(); }

private:
    DAVO_FIELDS(NpcFunctionItem, functionDesc, questMark, OnClicked);
};

}  // namespace game
