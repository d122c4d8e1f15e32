#include "gameCore/views/map/SceneMapTeammatesItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameCore/state/DataPool.h"

namespace game {

DAVO_COMPONENT(SceneMapTeammatesItem, engine::RectComponent);

void SceneMapTeammatesItem::SetData(std::int32_t tuid, float x, float z) {
    mRoleId = tuid;
    GetNode().SetShown(tuid != 0);
    if (tuid == 0) return;
    GetRectNode().SetAnchoredPosition({x, z});
    // Until the batched lookup brings the name, the marker goes without one.
    if (mText)
        mText->SetText(engine::LiteralMarkup(DataPool::Instance().RequestRoleName(tuid).value_or(std::string())));
}

}  // namespace game
