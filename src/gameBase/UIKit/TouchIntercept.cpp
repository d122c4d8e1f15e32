/*
 * Registers a graphic that draws nothing and accepts every hit test.
 */
#include "gameBase/UIKit/TouchIntercept.h"

#include "engine/scene/ComponentRegistry.h"

namespace gamebase {

DAVO_COMPONENT(TouchIntercept, engine::Graphic);

}  // namespace gamebase
