#pragma once

#include <cstddef>
#include <string_view>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"

namespace engine {
class InputField;
}

namespace game {

/// The box that names the stall before it opens. It offers the role's own stall name the first time, and keeps what
/// the player typed for the next opening.
class StallPutawayConfirm : public GameConfirmBox {
public:
    static constexpr std::string_view kName = "StallPutawayConfirm";
    /// The most UTF-16 units that a stall's title may have.
    static constexpr std::size_t kMaxNameUnits = 10;

    /// Opens the stall of the set-up view under the typed name, or refuses a name that is empty or too long.
    void OnOkClicked();
    void OnCancelClicked();

    engine::Ref<engine::InputField> stallName;

protected:
    void OnCreated() override;

private:
    DAVO_FIELDS(StallPutawayConfirm, stallName, OnOkClicked, OnCancelClicked);
};

}  // namespace game
