#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/NameHash.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game::data::config {
struct QuestTmpl;
}

namespace game {

class QuestPanelListView;

/// The foldable panel of the main screen that lists the quests to follow: those under way, then those on offer, else
/// the one that comes next. A tap on a row sets the role about it by itself. The fold state outlives the game.
class QuestPanel : public engine::Component, public DataCache::QuestListener {
public:
    /// The preference that keeps the fold state: 0 expanded, 1 folded.
    static constexpr std::string_view SaveKey = "kQuestPanel-ST";
    /// The animator's states, expanded and folded.
    static const std::array<engine::NameHash, 2>& stHash();

    void RefreshUI();
    void Fold();
    void Expand();
    /// Shows the stored fold state at once, without the transition.
    void ResetState();

    void OnQuestDataInited() override { RefreshUI(); }
    void OnQuestCompleted(std::int16_t /*questId*/) override { RefreshUI(); }
    void OnQuestProgressChanged(std::int16_t /*questId*/) override { RefreshUI(); }
    void OnQuestAccept(std::int16_t /*questId*/) override { RefreshUI(); }
    void OnQuestDeleted(std::int16_t /*questId*/) override { RefreshUI(); }
    void OnQuestPlayerRoleLevelChanged() override { RefreshUI(); }

    engine::Ref<QuestPanelListView> questList;
    /// Shows while there is no quest to follow.
    engine::Ref<engine::Node> emptyNote;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    /// Stores the fold state and lets the animator move to it.
    void SetFoldState(int st);

    engine::Ref<engine::Animator> mAnimator;
    std::vector<const data::config::QuestTmpl*> questShowListData;

    DAVO_FIELDS(QuestPanel, questList, emptyNote, Fold, Expand);
};

}  // namespace game
