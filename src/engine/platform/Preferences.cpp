/*
 * Keeps texts and integers in a map that is loaded from a JSON file at the start and written back
 * as a whole. Set and Remove go through NoteChange, which marks the map as changed and arranges a
 * later save. Save does nothing unless that mark is set.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "sulo.CoreModule/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kSaveDelay = 5;

}  // namespace

Preferences::Preferences(std::filesystem::path file) : mFile(std::move(file)) {
    try {
        if (std::filesystem::exists(mFile)) Load();
    } catch (const std::runtime_error& error) {
        // Load may have stored some values before it threw; a half-read file counts as empty.
        mValues.clear();
        Log::Error("The preferences in {0} are lost: {1}", mFile, error.what());
    }
}

void Preferences::Remove(std::string_view key) {
    if (mValues.erase(std::string(key)) > 0) NoteChange();
}

void Preferences::Save() {
    if (!mHasChanges) return;

    Json content = Json::object();
    for (const auto& [key, value] : mValues) {
        content[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    Log::Guard([&] {
        // Bytes that are not valid UTF-8 are replaced in the file; otherwise dump would throw and
        // nothing would be saved.
        const std::string text = content.dump(2, ' ', false, Json::error_handler_t::replace);
        sulo::WriteFile(mFile, sulo::AsBytes(text), sulo::FileAccess::OwnerOnly);
        // Reached only once the file is written, so after a failure the changes still count as
        // unsaved.
        mHasChanges = false;
    });
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = mValues.find(key);
    // The kind counts as well: the text "5" and the integer 5 differ, so one replaces the other.
    if (found != mValues.end() && found->second == value) return;
    mValues.insert_or_assign(std::string(key), std::move(value));
    NoteChange();
}

void Preferences::Load() {
    // The parser's own complaint would quote the file in the log.
    const Json content = Json::parse(sulo::ReadFile(mFile), nullptr, false);
    if (!content.is_object()) throw std::runtime_error("the file is damaged");

    for (const auto& [key, value] : content.items()) {
        if (value.is_string()) {
            mValues[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            // Only numbers that fit an int come here. 3000000000 would turn into another number as
            // an int, so the comparison fails and the file is refused.
            mValues[key] = value.get<int>();
        } else {
            throw std::runtime_error("the file holds a value that is neither a text nor an integer");
        }
    }
}

void Preferences::NoteChange() {
    mHasChanges = true;
    // While a save is pending, further changes start no second one. Without a scheduler they wait
    // for a call to Save, which the destructor also makes.
    if (!mComingSave && Scheduler::TryInstance()) mComingSave = CallAfter(kSaveDelay, Bind(this, &Preferences::Save));
}

}  // namespace engine
