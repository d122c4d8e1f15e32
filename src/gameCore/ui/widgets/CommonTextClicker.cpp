/*
 * Finds the link under a tap in the label and acts on its id by prefix. The label is looked up on
 * the node at the first tap if none was set; an id with neither prefix does nothing.
 */
#include "gameCore/ui/widgets/CommonTextClicker.h"

#include <charconv>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameCore/ui/GameUI.h"

namespace game {

DAVO_COMPONENT(CommonTextClicker, engine::Component);

namespace {

// Blank text is returned as empty early, because substr with npos as its start would throw.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void CommonTextClicker::OnClick(const engine::PointerEvent& event) {
    if (!content) content = GetNode().GetComponent<engine::Label>();
    if (!content) return;
    const auto link = content->LinkAt(event.position);
    if (link) FollowLink(link->id);
}

void CommonTextClicker::FollowLink(std::string_view linkId) {
    GameUI* root = GameUI::Instance();
    if (linkId.starts_with(kOtherRoleLink)) {
        const std::string_view rest = Trimmed(linkId.substr(kOtherRoleLink.size()));
        std::int32_t roleId = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), roleId);
        // The whole rest must be one number that fits: " 42 " is trimmed and gives 42, while "42a"
        // stops before the end and is ignored.
        if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) return;
        if (root) root->TryOpenOtherRoleView(roleId);
        return;
    }
    if (linkId.starts_with(kOpenViewLink)) {
        if (root) root->OpenView(Trimmed(linkId.substr(kOpenViewLink.size())));
    }
}

}  // namespace game
