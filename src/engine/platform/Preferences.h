#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/scene/Scheduler.h"

namespace engine {

/// Texts and integers by key, kept on the device. A change is saved a few seconds later and when the service ends.
/// Nothing here is secret: seal a password with the KeyStore first.
class Preferences : public Service<Preferences> {
public:
    /// A file that cannot be read is logged, and counts as empty.
    explicit Preferences(std::filesystem::path file);
    ~Preferences() override { Save(); }

    // Nothing when the key is absent or holds the other kind of value.
    std::optional<std::string> GetText(std::string_view key) const { return Get<std::string>(key); }
    std::optional<int> GetInteger(std::string_view key) const { return Get<int>(key); }

    void SetText(std::string_view key, std::string text) { Set(key, std::move(text)); }
    void SetInteger(std::string_view key, int number) { Set(key, number); }
    void Remove(std::string_view key);

    /// Writes the changes now. A failure is logged, and they are tried again with the next save.
    void Save();

private:
    using Value = std::variant<std::string, int>;

    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto found = mValues.find(key);
        const T* value = found == mValues.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    void Set(std::string_view key, Value value);
    void Load();
    void NoteChange();

    std::filesystem::path mFile;
    std::map<std::string, Value, std::less<>> mValues;
    bool mHasChanges = false;
    Ref<Task> mComingSave;
};

}  // namespace engine
