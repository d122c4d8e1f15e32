/*
 * Presents a single quest in the state it has on opening, and sends its acceptance or its
 * completion. OnBeforeOpen turns the parameter into an id for Init, which looks up the template
 * and the state and then fills the labels, the reward icons and the buttons from them. The refresh
 * methods and the button handlers read those stored values, so Init has to run first, and a state
 * that changes later is not picked up until Init runs again. Init also turns an open NPC dialog to
 * the NPC that matters for the quest.
 */
#include "gameCore/views/items/NpcQuestDetailView.h"

#include <array>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/TableText.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/ItemTmplImage.h"
#include "gameCore/views/items/NpcDialogView.h"
#include "gameProtocal/quest/Quests.h"

namespace game {

DAVO_COMPONENT(NpcQuestDetailView, GameView);

namespace {

/// A reward for either sex.
constexpr std::int32_t kEitherSex = 7;

// A control that the layout leaves unset is skipped.
void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) node->SetShown(shown);
}

}  // namespace

bool NpcQuestDetailView::OnBeforeOpen(const std::optional<std::string>& param) {
    const auto id = param ? data::config::TableText::ParseInt32(*param) : std::nullopt;
    // The range is checked before the number is narrowed: 65537 would otherwise become 1 and open
    // a different quest.
    if (!id || *id < INT16_MIN || *id > INT16_MAX) return false;
    Init(static_cast<std::int16_t>(*id));
    return true;
}

void NpcQuestDetailView::Init(std::int16_t quest_id) {
    questId = quest_id;
    // Both lookups must precede the refreshes below, which take no id and work from questTmpl and
    // questState alone.
    questTmpl = data::config::QuestTmpl::Find(quest_id);
    questState = DataCache::Instance().GetQuestState(quest_id);
    // A quest that the table lacks shows blank, not what the view showed of the last one.
    if (title) title->SetText(questTmpl ? questTmpl->questTitle : std::string());
    if (awardDesc) awardDesc->SetText(questTmpl ? questTmpl->reward : std::string());
    RefreshItemAwards();
    RefreshByQuestState();
    KeepDialogWithQuestNpc();
}

void NpcQuestDetailView::KeepDialogWithQuestNpc() const {
    GameUI* root = GameUI::Instance();
    auto* dialog = root ? root->FindView<NpcDialogView>(NpcDialogView::kViewName) : nullptr;
    if (!questTmpl || !dialog || !dialog->IsOpened()) return;
    // The automatic quest opens the detail wherever the role has walked to: a dialog left open with another NPC
    // would come back under it with that NPC's page.
    const std::int32_t npc =
        questState == Constants::kQuestState_canAccept ? questTmpl->receiveNpcId : questTmpl->CompleteNpcId;
    // Only the can-accept state looks to the giving NPC, every other one to the completing NPC.
    // For a quest in progress that ends at NPC 30, a dialog at 30 keeps its page, even a sub-page,
    // and a dialog at 12 is reset to 30.
    if (dialog->NpcId() == npc) return;
    // An id of 0 means that no NPC handles this step, so there is no page to turn to.
    if (npc == 0) {
        dialog->Close();
    } else {
        dialog->ResetData(npc);
    }
}

bool NpcQuestDetailView::TryAddShowItemAward(std::int32_t curItemRewardNum, std::int32_t prof, std::int32_t sex,
                                             std::int32_t itemId, std::int32_t itemNum) {
    const DataCache& model = DataCache::Instance();
    // A class below 1 suits every class: 0 passes for all roles, 2 only for a role of class 2.
    if (prof >= 1 && prof != model.playerRoleProf()) return false;
    // A group without an item or a count is an unused reward column of the table.
    if (itemId == 0 || itemNum == 0) return false;
    if (sex != kEitherSex && sex != model.playerRoleSex()) return false;
    // Once the icons run out, further rewards are not shown.
    if (curItemRewardNum < 0 || static_cast<std::size_t>(curItemRewardNum) >= itemAwards.size()) return false;
    ItemTmplImage* icon = itemAwards[static_cast<std::size_t>(curItemRewardNum)].Get();
    if (!icon) return false;
    icon->SetTmplAndNum(itemId, itemNum);
    icon->GetNode().SetShown(true);
    return true;
}

void NpcQuestDetailView::RefreshItemAwards() {
    std::int32_t shown = 0;
    if (questTmpl) {
        const auto& q = *questTmpl;
        const std::array groups{
            std::array{q.rewardProfessional1, q.rewardSex1, q.rewardItem1, q.rewardItemNum1},
            std::array{q.rewardProfessional2, q.rewardSex2, q.rewardItem2, q.rewardItemNum2},
            std::array{q.rewardProfessional3, q.rewardSex3, q.rewardItem3, q.rewardItemNum3},
            std::array{q.rewardProfessional4, q.rewardSex4, q.rewardItem4, q.rewardItemNum4},
        };
        // The index moves on only when an icon was filled, so the rewards close up without gaps:
        // if only the first and third groups suit the role, they take icons 0 and 1.
        for (const auto& [prof, sex, item, count] : groups) {
            if (TryAddShowItemAward(shown, prof, sex, item, count)) ++shown;
        }
    }
    // Hides the icons left over, which may still show an earlier quest's rewards. For an unknown
    // quest the count is 0 and all of them go.
    for (std::size_t i = static_cast<std::size_t>(shown); i < itemAwards.size(); ++i) {
        if (ItemTmplImage* icon = itemAwards[i].Get()) icon->GetNode().SetShown(false);
    }
}

void NpcQuestDetailView::RefreshByQuestState() {
    // These defaults hold for an unknown quest and for a state not listed below: no button and a
    // blank text.
    bool canAccept = false;
    bool canFinish = false;
    std::string text;
    if (questTmpl) {
        switch (questState) {
            case Constants::kQuestState_canAccept:
                canAccept = true;
                text = questTmpl->npcDesc0;
                break;
            case Constants::kQuestState_progressing: text = questTmpl->npcDesc1; break;
            case Constants::kQuestState_canFinish:
                canFinish = true;
                text = questTmpl->npcDesc2;
                break;
            // Not yet open to the role: what the NPC will offer, without a button.
            case Constants::kQuestState_accept_level_close:
            case Constants::kQuestState_accept_level_too_high:
            case Constants::kQuestState_accept_premise_quest:
            case Constants::kQuestState_accept_player_level_too_high: text = questTmpl->npcDesc0; break;
            // Done: how it ended.
            case Constants::kQuestState_completed: text = questTmpl->npcDesc2; break;
            default: break;
        }
    }
    SetShown(acceptButton, canAccept);
    SetShown(completeButton, canFinish);
    if (questText) {
        questText->SetText(text);
        // The height is read after SetText, so that the box is sized for the new text and not for
        // the previous one.
        questText->GetRectNode().SetHeight(questText->PreferredHeight());
    }
}

void NpcQuestDetailView::OnAcceptClicked() {
    // The NPC id in the request comes from the template; without one nothing is sent and the view
    // stays open.
    if (!questTmpl) return;
    nolt::quest::NET_SIC_npc_accept_quest request;
    request.dwNPCID = questTmpl->receiveNpcId;
    request.u16QuestID = questId;
    request.bRapidComplete = 0;
    NetManager::Send(request);
    Close();
}

void NpcQuestDetailView::OnCompleteClicked() {
    // This is the state stored by Init. In any other state the tap gives a tip, and the view stays
    // open.
    if (questState != Constants::kQuestState_canFinish) {
        Tip::Show(StringConfig::GetValue("E_QuestC_5"), Tip::kShowTime);
        return;
    }
    if (!questTmpl) return;
    nolt::quest::NET_SIC_complete_quest request;
    // Handing in names the completing NPC, which may differ from the giving NPC that
    // OnAcceptClicked names.
    request.dwNPCID = questTmpl->CompleteNpcId;
    request.u16QuestID = questId;
    request.dw_safe_code = 0;
    request.bRapidComplete = 0;
    NetManager::Send(request);
    Close();
}

}  // namespace game
