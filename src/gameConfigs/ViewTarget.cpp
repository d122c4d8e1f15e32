/*
 * Splits a table's view text at its first colon: "Shop:3:1" gives view "Shop" and parameter "3:1",
 * and neither half is trimmed.
 */
#include "gameConfigs/ViewTarget.h"

#include "gameConfigs/TableText.h"

namespace game::data::config {

std::optional<ViewTarget> ViewTarget::Parse(std::string_view text) {
    if (TableText::IsBlank(text)) return std::nullopt;
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return ViewTarget{std::string(text), {}};
    return ViewTarget{std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

}  // namespace game::data::config
