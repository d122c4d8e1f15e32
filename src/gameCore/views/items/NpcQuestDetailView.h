#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game::data::config {
struct QuestTmpl;
}

namespace game {

class ItemTmplImage;

/// One quest as its NPC tells it: the title, what the NPC says in the quest's state, the rewards that suit the role,
/// and the button to accept it or to hand it in. Opened as "NpcQuestDetailView:ID" with the quest id; it shows the
/// state of its opening.
class NpcQuestDetailView : public GameView {
public:
    static constexpr std::string_view kViewName = "NpcQuestDetailView";

    /// The quest id must parse as a 16-bit number, else the view stays hidden.
    bool OnBeforeOpen(const std::optional<std::string>& param) override;
    void Init(std::int16_t quest_id);

    void OnAcceptClicked();
    void OnCompleteClicked();
    void OnCloseClicked() { Close(); }

    /// Shows the reward in icon `curItemRewardNum` when it is for the role's class and sex; true when shown.
    bool TryAddShowItemAward(std::int32_t curItemRewardNum, std::int32_t prof, std::int32_t sex, std::int32_t itemId,
                             std::int32_t itemNum);
    void RefreshItemAwards();
    void RefreshByQuestState();

    const data::config::QuestTmpl* QuestTmpl() const { return questTmpl; }
    std::uint8_t QuestState() const { return questState; }

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> questText;
    engine::Ref<engine::Label> awardDesc;
    std::vector<engine::Ref<ItemTmplImage>> itemAwards;
    engine::Ref<engine::Node> acceptButton;
    engine::Ref<engine::Node> completeButton;

private:
    /// Turns an open NPC dialog to the NPC that this quest is given or handed in at.
    void KeepDialogWithQuestNpc() const;

    const data::config::QuestTmpl* questTmpl = nullptr;
    std::int16_t questId = 0;
    std::uint8_t questState = 0;

    DAVO_FIELDS(NpcQuestDetailView, title, questText, awardDesc, itemAwards, acceptButton, completeButton,
                OnAcceptClicked, OnCompleteClicked, OnCloseClicked);
};

}  // namespace game
