#include "packer/ui/KitMotion.h"

#include <nlohmann/json.hpp>

namespace packer::ui {
namespace {

using Json = nlohmann::ordered_json;

Json Key(float time, std::initializer_list<float> value) {
    return {{"time", time}, {"value", value}};
}

Json Track(std::string_view path, std::string_view field, Json keys, std::string_view easing = "Linear") {
    return {{"path", path}, {"field", field}, {"easing", easing}, {"keys", std::move(keys)}};
}

/// A foldable HUD panel: its node `body` folds away towards its pivot, and its node `unfold`, the control that
/// brings it back, shows instead. The integer "st" picks the state, 0 unfolded and 1 folded; the states' names are
/// those the panels play to show a stored state at once. Unfolded is a still pose, so that a panel made before the
/// first frame shows whole; the way back to it plays a state of its own.
std::string PanelFold() {
    constexpr float kSeconds = 0.18F;
    constexpr float kNarrow = 0.15F;
    const Json unfolded{{"name", "mainui_player_guide"},
                        {"length", 0},
                        {"properties",
                         {Track("body", "shown", {Key(0, {1})}), Track("unfold", "shown", {Key(0, {0})}),
                          Track("body", "scale", {Key(0, {1, 1})})}}};
    const Json folded{{"name", "mainui_player_guide_fold"},
                      {"length", kSeconds},
                      {"properties",
                       {Track("body", "shown", {Key(0, {1}), Key(kSeconds, {0})}),
                        Track("unfold", "shown", {Key(0, {0}), Key(kSeconds, {1})}),
                        Track("body", "scale", {Key(0, {1, 1}), Key(kSeconds, {kNarrow, 1})}, "Smooth")}}};
    const Json unfolding{{"name", "mainui_player_guide_unfold"},
                         {"length", kSeconds},
                         {"properties",
                          {Track("body", "shown", {Key(0, {1})}), Track("unfold", "shown", {Key(0, {0})}),
                           Track("body", "scale", {Key(0, {kNarrow, 1}), Key(kSeconds, {1, 1})}, "Smooth")}}};
    const Json controller{
        {"states", {unfolded, folded, unfolding}},
        {"transitions",
         {{{"from", "mainui_player_guide"}, {"to", "mainui_player_guide_fold"}, {"integer", "st"}, {"equals", 1}},
          {{"from", "mainui_player_guide_unfold"},
           {"to", "mainui_player_guide_fold"},
           {"integer", "st"},
           {"equals", 1}},
          {{"from", "mainui_player_guide_fold"},
           {"to", "mainui_player_guide_unfold"},
           {"integer", "st"},
           {"equals", 0}},
          {{"from", "mainui_player_guide_unfold"}, {"to", "mainui_player_guide"}, {"atEnd", true}}}}};
    return controller.dump();
}

}  // namespace

std::vector<KitController> KitControllers() {
    return {{"panel-fold", PanelFold()}};
}

}  // namespace packer::ui
