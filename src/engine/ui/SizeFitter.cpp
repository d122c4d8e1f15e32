/*
 * Fits the width before the height, because the preferred height is asked for at the width the
 * node then has.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

DAVO_COMPONENT(SizeFitter, Arranger);

void SizeFitter::ArrangeSelf() {
    RectNode& node = GetRectNode();
    if (mFitsWidth) node.SetWidth(PreferredWidthOf(node));
    if (mFitsHeight) node.SetHeight(PreferredHeightOf(node, node.Size().x));
}

}  // namespace engine
