/*
 * Lends stall plates to units from a pool that grows on demand, and takes them back by hiding
 * them. OnCreated fills the pool from the plates among its children and installs the panel as the
 * source that CEntity reaches through IStallInfoPanel; OnDestroyed withdraws it. Whether a plate
 * is free is read from its attachment, so Show with a unit lends it, Show with null returns it,
 * and there is no separate free list to keep in step.
 */
#include "gameCore/ui/SceneStallInfoPanel.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/ui/SceneStallInfo.h"

namespace game {

DAVO_COMPONENT(SceneStallInfoPanel, engine::RectComponent);

void SceneStallInfoPanel::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "game::SceneStallInfoPanel");
        GetNode().Destroy();
        return;
    }
    std::vector<SceneStallInfo*> plates;
    GetNode().GetComponentsInChildren(plates);
    stallList.clear();
    for (SceneStallInfo* plate : plates) stallList.emplace_back(plate);
    sInstance = this;
    CEntity::IStallInfoPanel::Install(engine::Ref<CEntity::IStallInfoPanel>(this));
}

void SceneStallInfoPanel::OnDestroyed() {
    // A duplicate that OnCreated turned away gets here too; without this test it would withdraw
    // the panel that is in service.
    if (sInstance.Get() != this) return;
    sInstance = nullptr;
    CEntity::IStallInfoPanel::Install(nullptr);
}

SceneStallInfo* SceneStallInfoPanel::Aquire() {
    for (auto plate = stallList.rbegin(); plate != stallList.rend(); ++plate) {
        if (*plate && (*plate)->IsFree()) return plate->Get();
    }
    if (stallList.empty() || !stallList.front()) return nullptr;
    // The copy finds this panel on its parent, as the first plate does.
    engine::Node& copy = GetNode().Adopt(engine::Clone(stallList.front()->GetNode()));
    auto* plate = copy.GetComponent<SceneStallInfo>();
    if (!plate) return nullptr;
    // A copy is made only while the first plate is lent out, so the copy is put into the free,
    // hidden state before it joins the pool.
    plate->Show(nullptr);
    stallList.emplace_back(plate);
    return plate;
}

engine::Ref<CEntity::IStallInfo> SceneStallInfoPanel::Aquire(CEntity& unit) {
    SceneStallInfo* plate = Aquire();
    if (!plate) return nullptr;
    plate->Show(&unit);
    return engine::Ref<CEntity::IStallInfo>(plate);
}

void SceneStallInfoPanel::Recycle(SceneStallInfo& shb) {
    shb.Show(nullptr);
}

void SceneStallInfoPanel::Recycle(CEntity::IStallInfo& plate) {
    // A plate of another implementation does not come from this pool and is left as it is.
    if (auto* own = dynamic_cast<SceneStallInfo*>(&plate)) Recycle(*own);
}

void SceneStallInfoPanel::Clear() {
    for (auto plate = stallList.rbegin(); plate != stallList.rend(); ++plate) {
        if (*plate) (*plate)->Show(nullptr);
    }
}

engine::Vec2 SceneStallInfoPanel::ScreenPointToLocalPoint(engine::Vec2 scrPos) const {
    return engine::ScreenToLocal(GetNode(), scrPos).value_or(engine::Vec2(0));
}

}  // namespace game
