#pragma once

#include <cstdint>

#include "engine/scene/Fields.h"
#include "engine/ui/RectComponent.h"

namespace engine {
class Label;
}

namespace game {

/// The marker of one teammate on the world map, placed from the picture's bottom-left corner, with the member's name.
class SceneMapTeammatesItem : public engine::RectComponent {
public:
    /// Shows the marker at (x, z) for that role, or hides it for role 0. The name waits for the name cache.
    void SetData(std::int32_t tuid, float x, float z);

    std::int32_t shownRoleId() const { return mRoleId; }

    engine::Ref<engine::Label> mText;

private:
    std::int32_t mRoleId = 0;

    DAVO_FIELDS(SceneMapTeammatesItem, mText);
};

}  // namespace game
