/*
 * Plays the talking parts of a journey: NPC dialogs, text and controls in open views, and the
 * chat. The actions share one pattern: a lambda polled by WaitUntil looks for a node on the live
 * screen, and the tap goes to the point found there. Lookups answer null when the scene, the
 * interface or a view is absent, which lets them be polled while the game is still loading. Views
 * count as open only while their node is shown in the tree.
 */
#include "journeys/support/Talk.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "engine/ui/Toolkit.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameView.h"
#include "gameCore/views/items/ChatMsg.h"
#include "gameCore/views/items/ChatSimpleView.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/world/GameScene.h"

namespace journey {
namespace {

using engine::Node;

/// How near the player walks to an NPC before tapping it: near enough for the NPC's quests and services.
constexpr float kNearTheNpc = 2;
/// How finely a label is searched for a link, in screen pixels.
constexpr float kLinkSearchStep = 3;

// Climbs the parents starting from the node itself, so a node counts as within itself. A null node
// is within nothing.
bool IsWithin(const Node* node, const Node& ancestor) {
    for (; node; node = node->Parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

// The search runs on PlainText's result rather than on the raw label text. An inactive label holds
// nothing, and an empty text is found in any active label.
bool LabelHolds(Node& node, std::string_view text) {
    const auto* label = node.GetComponent<engine::Label>();
    return label && label->IsActive() && PlainText(label->Text()).find(text) != std::string::npos;
}

// A view that exists but is hidden gives null just like a missing one, so callers need no
// visibility check of their own.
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
        // Units can hold empty entries and units without a template, so both are tested before the
        // name is read.
        if (unit && unit->IsNpc() && unit->monsterTmpl && unit->monsterTmpl->name == name) return unit.Get();
    }
    return nullptr;
}

void TalkJourney::TalkTo(std::string_view npc) {
    WaitUntil([&] { return NpcNamed(npc) != nullptr; }, std::string(npc) + " in view");
    // The NPC is looked up again for each step instead of being kept in a pointer across the walk,
    // and the tap uses the uid it has then.
    WalkTo(NpcNamed(npc)->Position(), kNearTheNpc);
    TapUnit(NpcNamed(npc)->uid);
    WaitUntil([] { return IsViewShown("NpcDialogView"); }, "the dialog of " + std::string(npc));
}

void TalkJourney::TapInView(std::string_view viewName, std::string_view text) {
    engine::Node* control = nullptr;
    WaitUntil(
        [&] {
            engine::Node* view = OpenViewNode(viewName);
            // The assignment inside the condition hands the control out of the lambda. After the
            // wait it is the one found by the last poll, so the tap goes to what was reachable
            // then.
            return view && (control = GetPlayer().ReachableControlWithin(*view, text)) != nullptr;
        },
        "a reachable control labelled \"" + std::string(text) + "\" in " + std::string(viewName));
    GetPlayer().TapAt(AreaOnScreen(*control).Center());
}

engine::Node* TalkJourney::OpenView(std::string_view viewName) {
    return OpenViewNode(viewName);
}

bool TalkJourney::ViewSees(std::string_view viewName, std::string_view text) {
    engine::Node* view = OpenViewNode(viewName);
    return view && view->FindInSubtree(engine::Hidden::Skip, [&](Node& node) { return LabelHolds(node, text); });
}

std::uint8_t TalkJourney::QuestState(std::int32_t questId) {
    return game::DataCache::Instance().GetQuestState(questId);
}

// A node without a RectNode gives a default Rect, so callers that take its centre should pass
// nodes with an area.
engine::Rect TalkJourney::AreaOnScreen(Node& node) {
    const auto* rect = engine::RectNode::From(&node);
    return rect ? engine::LocalToScreen(node, rect->GetRect()) : engine::Rect{};
}

void TalkJourney::OpenChat() {
    // With the window already open there is nothing to tap, which makes a repeated call harmless.
    if (IsViewShown("ChatView")) return;
    WaitUntil([] { return Strip() != nullptr; }, "the chat strip");
    GetPlayer().Tap("Chat");
    WaitUntil([] { return IsViewShown("ChatView"); }, "the chat window");
}

void TalkJourney::ChooseChannel(std::string_view name) {
    // The first tap unfolds the drop-down; the wait then looks for its shown "list" node.
    // Searching for the name only inside that list keeps it from matching the same words elsewhere
    // in the window.
    GetPlayer().TapNodeWithin("ChatView", "channel");
    Node* control = nullptr;
    WaitUntil(
        [&] {
            Node* dropdown = GetPlayer().ReachableNode("channel");
            Node* list = dropdown ? dropdown->FindInSubtree(engine::Hidden::Skip,
                                                            [](Node& node) { return node.Name() == "list"; })
                                  : nullptr;
            return list && (control = GetPlayer().ReachableControlWithin(*list, name)) != nullptr;
        },
        "the channel " + std::string(name) + " in the drop-down");
    GetPlayer().TapAt(AreaOnScreen(*control).Center());
}

void TalkJourney::SendLine() {
    GetPlayer().TapNodeWithin("ChatView", "send");
    // The emptied input field is the sign that the line went out. A field that was empty before
    // the tap meets this at once, so a line has to be written first.
    WaitUntil([] { return Chat() && Chat()->mContentInput && Chat()->mContentInput->Text().empty(); }, "the line sent");
}

void TalkJourney::TapLink(std::string_view viewName, std::string_view idPrefix) {
    // A point of the label where a tap reaches the link and nothing covers it.
    const auto linkPoint = [&](Node& node, const engine::Label& label) -> std::optional<engine::Vec2> {
        const engine::Rect area = AreaOnScreen(node);
        // The scan starts one pixel inside the label and stops before its far edge. With x at 100
        // and a width of 10 it tries 101, 104 and 107.
        for (float y = area.y + 1; y < area.y + area.height; y += kLinkSearchStep) {
            for (float x = area.x + 1; x < area.x + area.width; x += kLinkSearchStep) {
                const auto link = label.LinkAt({x, y});
                // Only the start of the id has to match, so an empty prefix accepts any link.
                if (!link || !link->id.starts_with(idPrefix)) continue;
                const Node* hit = engine::Toolkit::Instance().HitAt({x, y});
                // The topmost hit may be the label, something inside it or a parent that takes
                // taps for it, hence the test in both directions. An unrelated node means that the
                // link is covered at this point, and the scan goes on.
                if (hit && (IsWithin(&node, *hit) || IsWithin(hit, node))) return engine::Vec2(x, y);
            }
        }
        return std::nullopt;
    };
    std::optional<engine::Vec2> point;
    WaitUntil(
        [&] {
            Node* within = viewName.empty() ? Strip() : OpenViewNode(viewName);
            if (!within) return false;
            within->FindInSubtree(engine::Hidden::Skip, [&](Node& node) {
                const auto* label = node.GetComponent<engine::Label>();
                // This cheap test spares labels without link markup the point-by-point scan.
                if (!label || !label->IsActive() || label->Text().find("<link=") == std::string::npos) return false;
                // The result leaves through the captured point. A label whose links are all
                // covered leaves it empty, and the search moves on to the next label.
                point = linkPoint(node, *label);
                return point.has_value();
            });
            return point.has_value();
        },
        "a link " + std::string(idPrefix) + " in " + (viewName.empty() ? "the strip" : std::string(viewName)));
    GetPlayer().TapAt(*point);
}

// The strip is recognised by its component, not by a node name, and only among the nodes shown
// now.
Node* TalkJourney::Strip() {
    for (Node* node : Player::ShownNodes()) {
        if (node->GetComponent<game::ChatSimpleView>()) return node;
    }
    return nullptr;
}

// Unlike OpenViewNode this does not ask whether the window is shown, so a non-null result does not
// mean that the chat is open.
game::ChatView* TalkJourney::Chat() {
    game::GameUI* ui = game::GameUI::Instance();
    return ui ? ui->FindView<game::ChatView>(game::ChatView::kName) : nullptr;
}

bool TalkJourney::StripSees(std::string_view text) {
    Node* strip = Strip();
    return strip && strip->FindInSubtree(engine::Hidden::Skip, [&](Node& node) { return LabelHolds(node, text); });
}

// Reads the lines kept for the page rather than labels on the screen, so it needs no open window.
// The text is compared with the content string as stored, without PlainText.
bool TalkJourney::ChatKeeps(int page, std::string_view text) {
    for (const auto& line : game::ChatView::PageItems(page)) {
        if (line && line->ShowContentString() && line->ShowContentString()->find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace journey
