#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// The special materials that a buff can put on a figure's body, beside the body's own. The avatar adds it to the body
/// layer the first time one is needed. Only the gray look exists, under material id 4.
class SpecialBuffShow : public engine::Component {
public:
    static constexpr int kGrayMaterial = 4;

    /// The body's own material for 0 and for any id that has no material.
    std::shared_ptr<engine::Material> GetMat(int matId);

    /// The gray sprite material: the built-in "game/sprites_gray", or one made here when the content brings none.
    static const std::shared_ptr<engine::Material>& GrayMaterial();

private:
    void OnCreated() override;

    std::shared_ptr<engine::Material> rawMat;
    std::vector<std::shared_ptr<engine::Material>> mats;

    DAVO_FIELDS(SpecialBuffShow);
};

}  // namespace game
