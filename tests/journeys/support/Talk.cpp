#include "journeys/support/Talk.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameView.h"
#include "gameCore/world/GameScene.h"

namespace journey {
namespace {

/// How near the player walks to an NPC before tapping it: near enough for the NPC's quests and services.
constexpr float kNearTheNpc = 2;

engine::Node* OpenViewNode(std::string_view viewName) {
    game::GameUI* ui = game::GameUI::Instance();
    game::GameView* view = ui ? ui->FindView(viewName) : nullptr;
    return view && view->GetNode().IsShownInTree() ? &view->GetNode() : nullptr;
}

}  // namespace

game::CEntity* TalkJourney::NpcNamed(std::string_view name) {
    game::GameScene* scene = Scene();
    if (!scene) return nullptr;
    for (const auto& [id, unit] : scene->Units()) {
        if (unit && unit->IsNpc() && unit->monsterTmpl && unit->monsterTmpl->name == name) return unit.Get();
    }
    return nullptr;
}

void TalkJourney::TalkTo(std::string_view npc) {
    WaitUntil([&] { return NpcNamed(npc) != nullptr; }, std::string(npc) + " in view");
    WalkTo(NpcNamed(npc)->Position(), kNearTheNpc);
    TapUnit(NpcNamed(npc)->uid);
    WaitUntil([] { return IsViewShown("NpcDialogView"); }, "the dialog of " + std::string(npc));
}

void TalkJourney::TapInView(std::string_view viewName, std::string_view text) {
    engine::Node* control = nullptr;
    WaitUntil(
        [&] {
            engine::Node* view = OpenViewNode(viewName);
            return view && (control = GetPlayer().ReachableControlWithin(*view, text)) != nullptr;
        },
        "a reachable control labelled \"" + std::string(text) + "\" in " + std::string(viewName));
    const auto* rect = engine::RectNode::From(control);
    GetPlayer().TapAt(engine::LocalToScreen(*control, rect->GetRect()).Center());
}

bool TalkJourney::ViewSees(std::string_view viewName, std::string_view text) {
    engine::Node* view = OpenViewNode(viewName);
    return view && view->FindInSubtree(engine::Hidden::Skip, [&](engine::Node& node) {
        const auto* label = node.GetComponent<engine::Label>();
        return label && label->IsActive() && PlainText(label->Text()).find(text) != std::string::npos;
    });
}

std::uint8_t TalkJourney::QuestState(std::int32_t questId) {
    return game::DataCache::Instance().GetQuestState(questId);
}

}  // namespace journey
