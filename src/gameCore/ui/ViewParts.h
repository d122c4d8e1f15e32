#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameBase/CTools.h"

namespace game {

/// The part of a view that its template gives: the first T on or below `root`, hidden ones included, on a node of
/// that name in any letter case. A part that is set already stays.
template <class T>
void FindPart(engine::Node& root, std::string_view name, engine::Ref<T>& part) {
    namespace tools = gamebase::Util::CTools;
    if (!part) part = tools::TryGetChildComponent<T>(root, name, tools::StringComparison::OrdinalIgnoreCase, true);
}

/// The first T on or below the component's node, hidden ones included; null for a null component.
template <class T, class Component>
engine::Ref<T> PartBelow(const engine::Ref<Component>& component) {
    return component ? component->GetNode().template GetComponentInChildren<T>(engine::Hidden::Include) : nullptr;
}

/// Shows a box's button with its text, or hides it when there is none.
inline void ShowButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Label>& label,
                       const std::optional<std::string>& text) {
    if (!button) return;
    button->GetNode().SetShown(text.has_value());
    if (text && label) label->SetText(*text);
}

/// Finds a box's buttons "okBtn" and "cancelBtn" with their labels, unless they are set, and has them answer the box.
template <class Box>
void WireBoxButtons(Box& box, engine::Ref<engine::Button>& ok, engine::Ref<engine::Label>& okText,
                    engine::Ref<engine::Button>& cancel, engine::Ref<engine::Label>& cancelText) {
    FindPart(box.GetNode(), "okBtn", ok);
    FindPart(box.GetNode(), "cancelBtn", cancel);
    if (!okText) okText = PartBelow<engine::Label>(ok);
    if (!cancelText) cancelText = PartBelow<engine::Label>(cancel);
    if (ok) ok->onClick.Add(Bind(&box, &Box::OnOkClicked));
    if (cancel) cancel->onClick.Add(Bind(&box, &Box::OnCancellicked));
}

}  // namespace game
