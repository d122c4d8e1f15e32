#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}

namespace game::data::config {
struct QuestTmpl;
}

namespace game {

/// A row of the quest panel: the quest's summary. A tap sets the role about the quest, or says why it cannot be.
class QuestPanelListViewItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// What a tap on a row of that quest does.
    static void RunQuest(const data::config::QuestTmpl& quest);

    void OnClick(const engine::PointerEvent& event) override;

    engine::Ref<engine::Label> questDesc;

protected:
    void OnItemSourceChanged() override;

private:
    DAVO_FIELDS(QuestPanelListViewItem, questDesc);
};

}  // namespace game
