#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamebase {

/// Shows a number in the label of its node, written without a temporary text: health, counts, coordinates.
class NumText : public engine::Component {
public:
    void SetText(int num);

private:
    std::string mBuilder;

    DAVO_FIELDS(NumText, SetText);
};

}  // namespace gamebase
