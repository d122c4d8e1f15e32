#pragma once

#include <map>
#include <string>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/CustomListView.h"

namespace game {

/// The quest panel's list, whose rows are as high as their summaries need. Heights are measured once per text.
class QuestPanelListView : public gamebase::CustomListView {
public:
    float GetItemSpace(const gamebase::DataItem& itemSource) override;

private:
    std::map<std::string, float, std::less<>> itemSpaceCache;

    DAVO_FIELDS(QuestPanelListView);
};

}  // namespace game
