#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The minimap's window into the map's picture: its own rectangle shows the part of the picture around a centre that
/// stays far enough from the picture's edges for the window to stay filled. Picture units are the interface's units;
/// the picture's origin is its bottom-left corner. Every map picture is a sprite that fills its texture.
class SmallMapBackground : public engine::Graphic {
public:
    /// The size of the whole picture, in picture units. The window keeps its centre, moved inside the new picture.
    void SetBackgroundSize(float w, float h);
    /// None shows no picture: the window is left empty.
    void SetBackgroundSprite(std::shared_ptr<engine::Sprite> sp);
    /// Centres the window at that point of the picture, kept inside it.
    void SetShowLocation(engine::Vec2 pos);

    const engine::Texture* MainTexture() const override;

    engine::Vec2 BackgroundSize() const { return backgroundSize; }
    engine::Vec2 ViewSize() const { return viewSize; }
    engine::Vec2 ShowLocation() const { return showLocation; }
    /// The window as (x min, y min, x max, y max) in picture units.
    const engine::Vec4& ShowArea() const { return showArea; }
    /// The same in the texture's 0..1 coordinates.
    const engine::Vec4& ShowAreaUV() const { return showAreaUV; }
    const std::shared_ptr<engine::Sprite>& BackgroundSprite() const { return backgroundSprite; }

protected:
    void OnCreated() override;
    void BuildMesh(engine::Mesh& mesh) override;

private:
    engine::Vec2 backgroundSize{0};
    engine::Vec2 viewSize{0};
    std::shared_ptr<engine::Sprite> backgroundSprite;
    engine::Vec2 showLocationMin{0};
    engine::Vec2 showLocationMax{0};
    engine::Vec2 showLocation{0};
    engine::Vec4 showAreaUV{0};
    engine::Vec4 showArea{0};
    /// Set by a new picture size, so that the window is worked out again even where its centre stays.
    bool isShowAreaStale = true;

    DAVO_FIELDS(SmallMapBackground);
};

}  // namespace game
