#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
}

namespace game {

/// The server's clock in the local zone, as a short time: at once, then every `updateGapSeconds`.
class ServerTimeLabel : public engine::Component {
public:
    void RefreshText();

    float updateGapSeconds = 60;

protected:
    void OnCreated() override;

private:
    void OnUpdate() override;

    /// The label on its own node.
    engine::Ref<engine::Label> showTextPro;
    float updateWait = 0;

    DAVO_FIELDS(ServerTimeLabel, updateGapSeconds);
};

}  // namespace game
