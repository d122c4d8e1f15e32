/*
 * Keeps one ground item in step with the server's record: its ownership, its floating name and its
 * pooled model. Filling the item takes a label from the text pool and requests the model, which
 * arrives later through a static callback. The item's serial and current model id decide whether
 * that arrival is still wanted. Removal zeroes the serial and gives both pooled objects back, so
 * the item can be filled again.
 */
#include "gameCore/world/GameLootItem.h"

#include <string>

#include "engine/base/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/ABObjectPool.h"
#include "gameBase/UIKit/IconManager.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/world/HeadText.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameProtocal/item/GroundItems.h"
#include "sulo.CoreModule/Format.h"

namespace game {

namespace {

using data::config::ItemTmpl;

/// The server writes -1 where it means none.
std::int32_t NoneAsZero(std::int32_t id) {
    return id == -1 ? 0 : id;
}

// Zero means no time was set and becomes the earliest date, so that a comparison with the current
// time finds it already reached.
ServerTime::UtcTime UtcOrMin(std::int32_t servFormatTime) {
    return servFormatTime == 0 ? ServerTime::MinUtcDate : ServerTime::ConvertToUTCTime(servFormatTime);
}

/// What a model request remembers: the item may have left the ground, or even come back as another, by the time the
/// model arrives.
struct ModelRequest {
    engine::Ref<GameLootItem> item;
    std::int64_t serial = 0;
    std::int32_t modelId = 0;
};

}  // namespace

DAVO_COMPONENT(GameLootItemIcon, engine::Component);
DAVO_COMPONENT(GameLootItem, engine::Component);

// The first argument is ignored; the icon is always looked up under kIconType.
void GameLootItemIcon::SetIcon(std::string_view /*v*/, std::int32_t icon) {
    engine::SpriteRenderer* sprite = mSpriteRenderer.Get();
    if (!sprite) return;
    sprite->SetSprite(gamebase::IconManager::Instance().GetIcon(kIconType, icon));
}

// An item being reused has to go through OnRemoteRemoved first, because a label it still holds is
// kept with its old text.
void GameLootItem::Init(const nolt::NET_SIS_synchronize_item& data) {
    GetNode().SetName(std::to_string(data.n64_serial));
    // The serial has to be in place before UpdateModel, which copies it into the request for the
    // callback to compare.
    n64_serial = data.n64_serial;
    tmplID = data.dw_data_id;
    teamID = NoneAsZero(data.dwTeamID);
    mItemTmpl = ItemTmpl::Find(tmplID);
    num = data.n_num;
    quality = data.byQuality;
    exclusive = data.bExclusive != 0;
    bestEquip = data.bBestEquip != 0;
    pickUpTime = UtcOrMin(data.dwPickUpTime);
    showTime = UtcOrMin(data.dwShowTime);
    // The position comes before the label, which is placed from the node's world position.
    InitPosition(data.vPos0, data.vPos2);
    ApplyData(data);
    // An id without a template keeps its data and position but gets neither name nor model.
    if (!mItemTmpl) return;
    ShowHeadInfo();
    UpdateModel();
}

void GameLootItem::InitPosition(float x, float y) {
    GetNode().SetLocalPosition({x, y, Constants::kLootItemZOrder});
}

engine::Vec2 GameLootItem::Position() const {
    return engine::Vec2(GetNode().LocalPosition());
}

void GameLootItem::ApplyData(const nolt::NET_SIS_synchronize_item& data) {
    ownerID = NoneAsZero(data.dwOwnerID);
    teamID = NoneAsZero(data.dwTeamID);
}

void GameLootItem::SetOwnerID(std::int32_t id) {
    ownerID = NoneAsZero(id);
}

void GameLootItem::SetTeamId(std::int32_t id) {
    teamID = NoneAsZero(id);
}

void GameLootItem::ShowHeadInfo() {
    // An item has at most one label, so a repeated call changes nothing.
    if (mHeadInfo || !mItemTmpl) return;
    HeadTextPool* pool = HeadTextPool::Instance();
    HeadText* label = pool ? pool->Aquire() : nullptr;
    if (!label) return;
    mHeadInfo = label;
    // A quality that names no colour, as a table may hold, shows plain.
    const engine::Color color = Constants::TryGetItemQualityColor(mItemTmpl->quality).value_or(engine::kWhite);
    label->Show(mItemTmpl->name, color, kNameFontSize, std::nullopt);
    label->InitPosition(GetNode().WorldPosition() + NameOffset);
}

void GameLootItem::HideHeadInfo() {
    HeadText* label = mHeadInfo.Get();
    // The reference is cleared before the label goes back, since the pool may give it to another
    // item.
    mHeadInfo = nullptr;
    if (!label) return;
    if (HeadTextPool* pool = HeadTextPool::Instance()) pool->Recycle(label);
}

void GameLootItem::UpdateModel() {
    // The id is set when a load starts, so this also stops a second request while the first is on
    // its way.
    if (!mItemTmpl || mCurrentModelId == mItemTmpl->modeId) return;
    ReleaseModel();
    // A row without a model shows its name alone.
    if (mItemTmpl->modeId <= 0) return;
    // Recorded before the load because the callback compares it. If the template changes from
    // model 5 to 7, the late arrival of 5 no longer matches and is returned.
    mCurrentModelId = mItemTmpl->modeId;
    gamebase::ABObjectPool::Instance().Load(sulo::Format(kModelBundle, mCurrentModelId),
                                            engine::Unowned(&OnModelLoadOk),
                                            ModelRequest{this, n64_serial, mCurrentModelId});
}

void GameLootItem::ReleaseModel() {
    engine::Node* model = mModel.Get();
    mModel = nullptr;
    if (model) gamebase::ABObjectPool::Instance().TryRecycleOrDestory(model);
    // With -1 any pending load is refused on arrival, and the next UpdateModel requests the model
    // anew.
    mCurrentModelId = -1;
}

void GameLootItem::OnModelLoadOk(engine::Node* model, const std::any& userdata) {
    if (!model) return;
    // The pointer form of any_cast gives null for data of another type, and the model then goes
    // back to the pool.
    const auto* request = std::any_cast<ModelRequest>(&userdata);
    GameLootItem* item = request ? request->item.Get() : nullptr;
    // Removed meanwhile, perhaps reused for another item since, or given another model.
    if (!item || item->n64_serial == 0 || item->n64_serial != request->serial ||
        item->mCurrentModelId != request->modelId || item->mModel) {
        gamebase::ABObjectPool::Instance().TryRecycleOrDestory(model);
        return;
    }
    item->mModel = model;
    model->SetParent(&item->GetNode());
    // A pooled model may still carry the transform of its last use, so all three parts are reset
    // relative to the item.
    model->SetLocalPosition(engine::Vec3(0));
    model->SetLocalRotation(engine::kNoRotation);
    model->SetLocalScale(engine::Vec3(1));
    if (auto* icon = model->GetComponentInChildren<GameLootItemIcon>()) icon->SetIcon({}, item->mItemTmpl->icon);
}

bool GameLootItem::IsBelongTo(const CEntity& ga) const {
    if (ownerID == 0 && teamID == 0) return true;
    if (ownerID == ga.uid) return true;
    // The zero test matters for items with an owner but no team: with owner 7 and team 0, a unit 9
    // whose teamId is 0 would otherwise match.
    return teamID != 0 && teamID == ga.teamId;
}

void GameLootItem::OnRemoteRemoved() {
    // Zero marks the item as gone, and OnModelLoadOk turns away a model that arrives after this.
    n64_serial = 0;
    ReleaseModel();
    HideHeadInfo();
}

}  // namespace game
