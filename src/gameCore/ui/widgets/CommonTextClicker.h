#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
}

namespace game {

/// Makes the links of a rich text label work: "ShowOtherRoleView-" and a role id opens that role's view, "openui "
/// and a view request opens the view.
class CommonTextClicker : public engine::Component, public engine::PressHandler {
public:
    static constexpr std::string_view kOtherRoleLink = "ShowOtherRoleView-";
    static constexpr std::string_view kOpenViewLink = "openui ";

    void OnClick(const engine::PointerEvent& event) override;
    /// What a tap on a link of that id does.
    static void FollowLink(std::string_view linkId);

private:
    engine::Ref<engine::Label> content;

    DAVO_FIELDS(CommonTextClicker, content);
};

}  // namespace game
