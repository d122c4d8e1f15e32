/*
 * Holds a pickup value per item template and converts the map to and from one line of text in the
 * preference store. Changes raise currDataVersion, and its difference from saveDataVersion marks
 * them as unsaved until SaveFilterSetting or LoadFilterSetting sets both back to 0. Changing
 * filterSetting directly skips this count, so such a change alone leads to no save.
 */
#include "gameCore/state/GamePickItemFilterSetting.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Preferences.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {
namespace {

// Gives at least one piece, and empty ones too: "12-1#" gives "12-1" and "". The pieces are views,
// so `text` must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Accepts a number only when it fills the whole text and fits T: "12x", an empty text and 300 for
// a byte all give nothing.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

GamePickItemFilterSetting& GamePickItemFilterSetting::Instance() {
    static GamePickItemFilterSetting instance;
    return instance;
}

GamePickItemFilterSetting::GamePickItemFilterSetting() {
    LoadFilterSetting();
}

std::uint8_t GamePickItemFilterSetting::GetItemFilterValue(std::int32_t itemTmplId) const {
    const auto found = filterSetting.find(itemTmplId);
    return found == filterSetting.end() ? 0 : found->second;
}

void GamePickItemFilterSetting::SetItemFilterValue(std::int32_t itemTmplId, std::uint8_t value) {
    const auto [found, added] = filterSetting.try_emplace(itemTmplId, value);
    if (!added) {
        if (found->second == value) return;
        found->second = value;
    }
    ++currDataVersion;
}

void GamePickItemFilterSetting::LoadFilterSetting() {
    filterSetting.clear();
    const auto* preferences = engine::Preferences::TryInstance();
    const std::string text = preferences ? preferences->GetText(SaveKey).value_or("") : "";

    const auto pieces = Split(text, '#');
    // Read from the back, so that earlier pieces overwrite later ones: "5-1#5-2" leaves 1 for id
    // 5.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->empty()) continue;
        const auto parts = Split(*piece, '-');
        if (parts.size() < 2) continue;
        const auto id = ParseWhole<std::int32_t>(parts[0]);
        const auto value = ParseWhole<std::uint8_t>(parts[1]);
        if (id && value) filterSetting[*id] = *value;
    }
    // The map now matches what was read, so nothing is pending; changes not saved before the load
    // are gone.
    currDataVersion = 0;
    saveDataVersion = 0;
}

void GamePickItemFilterSetting::SaveFilterSetting() {
    auto* preferences = engine::Preferences::TryInstance();
    // Without a store the changes stay pending for a later save.
    if (!HasPendingSave() || !preferences) return;

    // Sixteen characters cover the longest entry: 11 for an id with its sign, 3 for the value and
    // 2 separators.
    auto builder = sulo::StringBuilderCache::Acquire(16 * filterSetting.size());
    for (const auto& [id, value] : filterSetting) {
        if (value == 0) continue;
        // Tests the text and not the position in the map, because zero entries are skipped: 5 with
        // 0, 7 with 1 and 9 with 2 give "7-1#9-2".
        if (!builder->empty()) builder->push_back('#');
        *builder += std::to_string(id);
        builder->push_back('-');
        *builder += std::to_string(value);
    }
    preferences->SetText(SaveKey, sulo::StringBuilderCache::GetAndRelease(std::move(builder)));
    preferences->Save();
    currDataVersion = 0;
    saveDataVersion = 0;
}

}  // namespace game
