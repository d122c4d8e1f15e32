#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/views/items/BuffDetailView.h"

namespace game {

/// The rows of the buff details, each as tall as its description needs and never less than a row; a height is
/// measured once for each distinct row.
class BuffDetailListPanel : public gamebase::CustomListView {
public:
    static constexpr float kLeastRowHeight = 50;

    float GetItemSpace(const gamebase::DataItem& itemSource) override;
    /// Of these rows one under another, with the spacing and the padding.
    float RowsHeight(std::span<const BuffDetailView::ShowBuffData> rows);

private:
    /// Measured with the row template's description; nothing without the template.
    std::optional<float> RowHeight(const BuffDetailView::ShowBuffData& row);

    std::map<BuffDetailView::ShowBuffData, float> itemSpaceCache;

    DAVO_FIELDS(BuffDetailListPanel);
};

}  // namespace game
