#pragma once

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}

namespace gamebase {
class IconImage;
}

namespace game {

/// One row of the buff details: the icon and the description with the time left.
class BuffDetailItem : public gamebase::ScrollItemsViewItem {
public:
    engine::Ref<engine::Label> buffDesc;
    engine::Ref<gamebase::IconImage> buffIcon;

protected:
    void OnItemSourceChanged() override;

private:
    DAVO_FIELDS(BuffDetailItem, buffDesc, buffIcon);
};

}  // namespace game
