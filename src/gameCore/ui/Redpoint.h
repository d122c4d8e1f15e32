#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// A red dot on a button or a row, which shows while its key is open in the interface root's red points. It registers
/// its template key before its first frame, unless code has given it one already; so a template stores it shown, and
/// it hides itself while its key is closed.
class Redpoint : public engine::Component {
public:
    /// The key set in the template.
    std::string key;

    /// Moves the dot to another key and shows it for that key's state. Without an interface root the dot keeps its
    /// key, but counts as given one.
    void ChangeKey(std::string_view k);
    /// Shows the dot exactly when its key is open; nothing without an interface root.
    void RefreshShow();
    void Show();
    void Hide();

    /// The key that it is registered under now; none before the first registration.
    const std::optional<std::string>& CurrentRegisterKey() const { return currentRegisterKey; }
    bool HadSetRegisterKey() const { return hadSetRegisterKey; }

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    std::optional<std::string> currentRegisterKey;
    bool hadSetRegisterKey = false;

    DAVO_FIELDS(Redpoint, key);
};

}  // namespace game
