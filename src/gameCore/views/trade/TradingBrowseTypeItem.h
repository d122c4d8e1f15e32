#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class TradingBrowsePage;

/// One category button of the trading house's browse page. Its filter key, set in the layout, is what the server
/// knows the category by; a tap makes it the page's category.
class TradingBrowseTypeItem : public engine::Component, public engine::PressHandler {
public:
    void OnClick(const engine::PointerEvent& event) override;
    /// Shows or hides the mark of the chosen category.
    void ShowSelect(bool isSelected);

    /// Shown while this is the chosen category; may be absent.
    engine::Ref<engine::Node> selectShow;
    std::string browseFilterKey;

private:
    /// The page among its parents, found on the first tap.
    engine::Ref<TradingBrowsePage> mPage;

    DAVO_FIELDS(TradingBrowseTypeItem, selectShow, browseFilterKey);
};

}  // namespace game
