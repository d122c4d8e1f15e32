/*
 * Stores and looks up configuration rows. Both LoadConfigs overloads only fetch text and put the
 * file name in front of errors; AddConfigsByJson parses and stores. Rows live in a deque, a vector
 * of pointers gives their enumeration order, and keyed tables also map each key to a position in
 * that vector. Lookups and enumeration go through the vector, so a replaced row is no longer
 * found. Nothing here locks, so loading or clearing must not overlap with reading.
 */
#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "gameConfigs/ConfigTable.h"
#include "gameConfigs/JsonHelper.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"

namespace game::data::config {

template <class Row, class Key>
struct ConfigTable<Row, Key>::Store {
    using Positions =
        std::conditional_t<std::is_same_v<Key, std::string>, std::map<std::string, std::size_t, std::less<>>,
                           std::unordered_map<Key, std::size_t>>;

    std::deque<Row> rows;  // a deque keeps its elements in place as it grows
    std::vector<const Row*> order;
    // Holds positions in `order`, not row pointers, so replacing a row changes one place only. A
    // list without keys has just an empty struct here.
    std::conditional_t<std::is_same_v<Key, Unkeyed>, Unkeyed, Positions> positions;
};

template <class Row, class Key>
typename ConfigTable<Row, Key>::Store& ConfigTable<Row, Key>::Storage() {
    // Each instantiation has its own store, created on first use.
    static Store store;
    return store;
}

template <class Row, class Key>
void ConfigTable<Row, Key>::LoadConfigs(JsonFileProvider& jfr) {
    for (const std::string_view name : Row::CONFIG_FILES) {
        const auto json = jfr.GetJsonFile(name);
        // A missing file is skipped without an error, so the table may stay empty.
        if (!json) continue;
        try {
            AddConfigsByJson(*json);
        } catch (const sulo::Error& e) {
            throw sulo::Error(e.Kind(), std::string(name) + ".json: " + e.what());
        }
    }
}

template <class Row, class Key>
void ConfigTable<Row, Key>::LoadConfigs(const std::filesystem::path& rootPath) {
    for (const std::string_view name : Row::CONFIG_FILES) {
        const auto path = rootPath / (std::string(name) + ".json");
        if (!std::filesystem::exists(path)) continue;
        const auto bytes = sulo::ReadFile(path);
        try {
            AddConfigsByJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        } catch (const sulo::Error& e) {
            throw sulo::Error(e.Kind(), path.string() + ": " + e.what());
        }
    }
}

template <class Row, class Key>
void ConfigTable<Row, Key>::AddConfigsByJson(std::string_view json) {
    if (json.empty()) return;
    // The whole text is parsed before the store is touched, so a text that fails adds no rows.
    // Rows from earlier files remain.
    auto file = JsonHelper::Parse<FileData<Row>>(json);
    auto& store = Storage();
    for (auto& row : file.data) {
        const Row& kept = store.rows.emplace_back(std::move(row));
        if constexpr (std::is_same_v<Key, Unkeyed>) {
            store.order.push_back(&kept);
        } else {
            Key key;
            if constexpr (requires { Row::KeyOf(kept); }) {
                key = Row::KeyOf(kept);
            } else {
                key = kept.id;
            }
            // For ids 7, 9, 7 the positions are 0 and 1; the third row finds 7 taken and
            // overwrites order[0], so enumeration gives the new 7, then 9. The old row stays in
            // the deque, which keeps pointers to it valid.
            const auto [place, isNew] = store.positions.try_emplace(std::move(key), store.order.size());
            if (isNew) {
                store.order.push_back(&kept);
            } else {
                store.order[place->second] = &kept;
            }
        }
    }
}

template <class Row, class Key>
bool ConfigTable<Row, Key>::IsConfigsEmpty() {
    return Storage().order.empty();
}

template <class Row, class Key>
const Row* ConfigTable<Row, Key>::Find(KeyArg key) requires(!std::is_same_v<Key, Unkeyed>) {
    const auto& store = Storage();
    // For text keys the transparent std::less<> compares the string_view directly, without
    // building a string.
    const auto found = store.positions.find(key);
    return found == store.positions.end() ? nullptr : store.order[found->second];
}

template <class Row, class Key>
const Row* ConfigTable<Row, Key>::Find(const Match& match) requires std::is_same_v<Key, Unkeyed> {
    if (!match) return nullptr;
    for (const Row* row : Storage().order) {
        if (match(*row)) return row;
    }
    return nullptr;
}

template <class Row, class Key>
void ConfigTable<Row, Key>::FindAll(const Match& match, std::vector<const Row*>& ret) {
    if (!match) return;
    for (const Row* row : Storage().order) {
        if (match(*row)) ret.push_back(row);
    }
}

template <class Row, class Key>
const std::vector<const Row*>& ConfigTable<Row, Key>::Configs() {
    return Storage().order;
}

template <class Row, class Key>
void ConfigTable<Row, Key>::ClearConfigs() {
    auto& store = Storage();
    // The pointers and positions go before the rows they lead to.
    store.order.clear();
    store.positions = {};
    store.rows.clear();
}

}  // namespace game::data::config
