#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameConfigs/JsonFileProvider.h"

namespace test {

/// Table files by name, and the names asked for.
class FakeProvider : public game::data::config::JsonFileProvider {
public:
    std::optional<std::string> GetJsonFile(std::string_view jsonFileName) override {
        asked.emplace_back(jsonFileName);
        const auto found = files.find(std::string(jsonFileName));
        if (found == files.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

/// A table file holding these rows, each a JSON object.
inline std::string TableFile(const std::vector<std::string>& rows) {
    std::string text = R"({"data": [)";
    for (std::size_t index = 0; index < rows.size(); ++index) text += (index ? "," : "") + rows[index];
    return text + "]}";
}

}  // namespace test
