#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// Shows or hides its own node from a control.
class ChangeShowObject : public engine::Component {
public:
    void ShowOrHide();

private:
    DAVO_FIELDS(ChangeShowObject, ShowOrHide);
};

}  // namespace game
