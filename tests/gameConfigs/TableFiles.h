#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameConfigs/ConfigTable.h"
#include "gameConfigs/JsonFileProvider.h"
#include "gameConfigs/JsonHelper.h"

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

/// One row read from its JSON object, as a table file would give it.
template <class Row>
Row RowOf(const std::string& row) {
    return std::move(
        game::data::config::JsonHelper::Parse<game::data::config::FileData<Row>>(TableFile({row})).data.at(0));
}

}  // namespace test
