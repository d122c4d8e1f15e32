#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::data::config {

/// Where a table asks for its files: the configuration archive, a folder or the built-in resources.
class JsonFileProvider {
public:
    virtual ~JsonFileProvider() = default;

    /// The JSON text of the table file of that name, given without its extension, or nothing when there is none.
    virtual std::optional<std::string> GetJsonFile(std::string_view jsonFileName) = 0;
};

}  // namespace game::data::config
