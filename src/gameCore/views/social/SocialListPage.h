#pragma once

#include <ranges>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"

namespace game {

/// Shows one of the social view's lists: a row a record, and the page's note while there is nobody to list. Records
/// that are not loaded yet count as nobody and leave the list empty.
template <std::ranges::input_range Records>
void ShowSocialList(const Records* records, const engine::Ref<gamebase::CustomListView>& list,
                    const engine::Ref<engine::Node>& emptyNote) {
    if (emptyNote) emptyNote->SetShown(!records || std::ranges::empty(*records));
    if (!list) return;
    if (!records) {
        list->DeleteAllItem();
        return;
    }
    list->SetItems(*records);
}

}  // namespace game
