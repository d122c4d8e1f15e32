#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace gamebase {
class CustomListView;
}  // namespace gamebase

namespace game {

/// The sworn brothers' page of the social view: a summary of the brotherhood (how many, their brotherhood values
/// together) over the brothers' rows.
class BrotherPage : public engine::Component, public DataCache::BrotherListener {
public:
    static constexpr std::string_view kNoBrotherText = "当前还没有结拜!";

    void RefreshUI();
    /// The summary while the brother list is there: its members and the role itself, and the brotherhood of all.
    static std::string BrotherSummary(std::int64_t memberCount, std::int64_t totalBrotherhood);

    void OnBrotherListDataInited() override { RefreshUI(); }
    void OnBrotherListUpdated() override { RefreshUI(); }
    void OnBrotherUpdated(std::int32_t /*BrotherId*/) override { RefreshUI(); }

    engine::Ref<engine::Label> BrotherNumText;
    engine::Ref<gamebase::CustomListView> BrotherList;
    /// Shows while the role has no sworn brother.
    engine::Ref<engine::Node> emptyNote;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DAVO_FIELDS(BrotherPage, BrotherNumText, BrotherList, emptyNote);
};

}  // namespace game
