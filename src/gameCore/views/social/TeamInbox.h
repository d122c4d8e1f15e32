#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"

namespace game {

/// The pending notices of one of the two team inboxes: the messages themselves, as they came, in order of arrival,
/// each row of the box bound to one of them. Records are known by identity, so that two equal notices stay two rows.
template <class T>
class TeamInbox {
public:
    using Record = std::shared_ptr<T>;

    const std::vector<Record>& Records() const { return records; }
    bool IsEmpty() const { return records.empty(); }

    void Add(T data) { records.push_back(std::make_shared<T>(std::move(data))); }

    /// That very record; false when it is not held.
    bool Remove(const Record& record) {
        const auto found = std::ranges::find(records, record);
        if (found == records.end()) return false;
        records.erase(found);
        return true;
    }

    /// The latest record that matches.
    template <class Match>
    bool RemoveLast(Match match) {
        const auto found = std::ranges::find_if(records.rbegin(), records.rend(),
                                                [&](const Record& record) { return match(*record); });
        if (found == records.rend()) return false;
        records.erase(std::next(found).base());
        return true;
    }

    /// Every record that matches; false when none did.
    template <class Match>
    bool RemoveAll(Match match) {
        return std::erase_if(records, [&](const Record& record) { return match(*record); }) > 0;
    }

    void Clear() { records.clear(); }

    /// The list shows the records, a row each, and the line for an empty inbox shows while there are none.
    void ShowIn(gamebase::CustomListView* list, engine::Node* emptyShow) const {
        if (list) list->SetItems(records);
        if (emptyShow) emptyShow->SetShown(records.empty());
    }

private:
    std::vector<Record> records;
};

}  // namespace game
