#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameConfigs/NpcFunction.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameView.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace gamebase {
class CustomListView;
}

namespace game {

/// What an NPC says when the player taps it: its name, a line of dialogue and a list of buttons, first the quests
/// that it gives or takes back, then its functions for the role's level and class. Opened as "NpcDialogView:ID" with
/// the NPC's template id; sub-pages and the way back stay inside the same view.
class NpcDialogView : public GameView, public DataCache::QuestListener {
public:
    static constexpr std::string_view kViewName = "NpcDialogView";

    /// The NPC's id must parse, else the view stays hidden.
    bool OnBeforeOpen(const std::optional<std::string>& param) override;

    /// The first page of another NPC, for a dialog that is already open.
    void ResetData(std::int32_t npc_id);
    /// Builds the first page of the NPC without touching the controls.
    void Init(std::int32_t npc_id);
    /// The NPC's quest buttons, then the listed functions that exist and suit the role.
    void SetFunctionList(std::span<const std::int32_t> funcList);
    /// A page of its own: the text and those functions.
    void Show(std::string dialogContentStr, std::span<const std::int32_t> funcList);
    /// A page of text alone, without buttons.
    void ShowDialogTextAndClearFunctionList(std::string str);
    void ReturnNpcFirstPage();
    void RefreshUI();
    void OnCloseClicked() { Close(); }

    std::int32_t NpcId() const { return npcId; }
    std::span<const data::config::NpcFunction> Functions() const { return funcs; }
    const std::string& TitleContent() const { return titleContent; }
    const std::string& DialogContent() const { return dialogContent; }
    /// Sets the text of the page that a sub-menu opens; the title stays.
    void SetDialogContent(std::string content) { dialogContent = std::move(content); }

    // The quests of this NPC rebuild the first page.
    void OnQuestDataInited() override;
    void OnQuestCompleted(std::int16_t questId) override;
    void OnQuestProgressChanged(std::int16_t questId) override;
    void OnQuestAccept(std::int16_t questId) override;
    void OnQuestDeleted(std::int16_t questId) override;
    void OnQuestPlayerRoleLevelChanged() override {}

    engine::Ref<engine::Label> dialogText;
    engine::Ref<engine::Label> title;
    /// Shows only while there is a button.
    engine::Ref<engine::Node> mFunctionsArea;
    engine::Ref<gamebase::CustomListView> mFunctions;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Rebuilds the first page when the quest is given (`receive`) or taken back (`complete`) here.
    void RefreshForQuest(std::int16_t questId, bool receive, bool complete);

    std::vector<data::config::NpcFunction> funcs;
    std::string titleContent;
    std::string dialogContent;
    std::int32_t npcId = 0;
    std::vector<std::int32_t> npcQuests;

    DAVO_FIELDS(NpcDialogView, dialogText, title, mFunctionsArea, mFunctions, OnCloseClicked);
};

}  // namespace game
