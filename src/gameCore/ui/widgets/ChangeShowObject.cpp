/*
 * Sets its node to the opposite of what IsShown reports at each call.
 */
#include "gameCore/ui/widgets/ChangeShowObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace game {

DAVO_COMPONENT(ChangeShowObject, engine::Component);

void ChangeShowObject::ShowOrHide() {
    GetNode().SetShown(!GetNode().IsShown());
}

}  // namespace game
