#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/JsonFileProvider.h"

namespace game::data::config {

/// The shape of one table file: an object whose member "data" is the array of rows.
template <class Row>
struct FileData {
    std::vector<Row> data;
    BOOST_DESCRIBE_CLASS(FileData, (), (data), (), ())
};

/// The key of a table whose rows are a list in file order.
struct Unkeyed {};

/// The rows of one configuration table, filled once from its files and read-only after that. A row derives from
/// ConfigTable<Row> and names its files in `CONFIG_FILES`; its key is its `id` unless it says otherwise with a static
/// `KeyOf`. A later row of a key replaces the earlier one at its first place in the enumeration order. Rows are never
/// freed while the table holds rows, so the pointers that Find gives stay valid.
///
/// The members are defined in ConfigTableImpl.h, which each table's source file includes to instantiate its own.
template <class Row, class Key = std::int32_t>
class ConfigTable {
public:
    using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    using Match = std::function<bool(const Row&)>;

    /// Each file of CONFIG_FILES in order, from the provider. A data Error names the file it came from.
    static void LoadConfigs(JsonFileProvider& jfr);
    /// The same from the files rootPath/NAME.json.
    static void LoadConfigs(const std::filesystem::path& rootPath);
    /// An empty text adds nothing. Raises a data Error when the text is not a table file.
    static void AddConfigsByJson(std::string_view json);

    static bool IsConfigsEmpty();
    /// The row stored under the key, or null.
    static const Row* Find(KeyArg key) requires(!std::is_same_v<Key, Unkeyed>);
    /// The first row in list order for which `match` is true, or null.
    static const Row* Find(const Match& match) requires std::is_same_v<Key, Unkeyed>;
    /// Appends every row for which `match` is true, in enumeration order; a null `match` appends nothing.
    static void FindAll(const Match& match, std::vector<const Row*>& ret);
    /// Every row in enumeration order: the order in which keys were first stored, or file order for a list.
    static const std::vector<const Row*>& Configs();

    /// Empties the table, for a test or a fresh start. No row may be held then.
    static void ClearConfigs();

private:
    struct Store;
    static Store& Storage();
};

}  // namespace game::data::config
