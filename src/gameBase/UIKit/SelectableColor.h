#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "gameBase/UIKit/SelectableShow.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace gamebase {

/// A selectable that tints any graphic, an image or a label: `selectedColor` while selected, and the colour that the
/// graphic had at creation otherwise. A template may name the `graphic`; left out, it is the node's own.
class SelectableColor : public SelectableShow {
public:
    engine::Color SelectedColor() const { return mSelectedColor; }
    void SetSelectedColor(engine::Color color) { mSelectedColor = color; }
    engine::Graphic* GetGraphic() const { return mGraphic.Get(); }
    void SetGraphic(engine::Graphic* graphic);

    /// Runs once; the looks call it first.
    void TryInitComponent();

protected:
    void OnShowSelected() override;
    void OnShowDeselected() override;
    void OnCreated() override { TryInitComponent(); }

private:
    engine::Color mSelectedColor = engine::kWhite;
    engine::Ref<engine::Graphic> mGraphic;
    engine::Color mNormalColor = engine::kWhite;
    bool isHadInited = false;

    DAVO_FIELDS(SelectableColor, mSelectedColor, mGraphic);
};

}  // namespace gamebase
