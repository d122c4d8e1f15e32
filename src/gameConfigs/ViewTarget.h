#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::data::config {

/// A view that a table entry opens, written as its name, or as its name, a colon and a parameter.
struct ViewTarget {
    std::string view;
    std::string parameter;

    /// Nothing for a blank text. The parameter is what follows the first colon.
    static std::optional<ViewTarget> Parse(std::string_view text);
};

}  // namespace game::data::config
