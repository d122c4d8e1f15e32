#include "gameCore/views/map/SceneMapView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/AssetRequest.h"
#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameBase/ABManager.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/ui/UIAreaMask.h"
#include "gameCore/views/map/SceneMapPathDrawer.h"
#include "gameCore/views/map/SceneMapTeammatesItem.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/team/Members.h"

namespace game {

DAVO_COMPONENT(SceneMapView, GameView);

using data::config::SceneTmpl;

namespace {

constexpr std::string_view kPictureBundlePrefix = "smallmap/";
/// The auto-use rule of the map's item button.
constexpr std::int32_t kMapItemRule = 5;
/// A button's use, which no cooldown holds back.
constexpr float kButtonUseTime = -1;
constexpr std::string_view kNoItemKey = "E_Client_409";
constexpr float kPixelsPerWorldUnit = 100;
constexpr float kWorldUnitsPerPixel = 0.01F;

/// Truncated towards zero, as the server's own conversion does, within the range of the result.
std::int32_t ToPixels(float worldUnits) {
    const double pixels = std::trunc(static_cast<double>(worldUnits) * kPixelsPerWorldUnit);
    return static_cast<std::int32_t>(
        std::clamp<double>(pixels, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

/// What a picture's load carries back: the view and the bundle it asked for.
struct PictureLoad {
    engine::Ref<SceneMapView> view;
    std::string name;
};

}  // namespace

float SceneMapView::CoordinateScale() const {
    return pathDrawer ? pathDrawer->coordinateScale : 0;
}

void SceneMapView::TakeLayout() {
    if (mLayoutTaken) return;
    mLayoutTaken = true;
    mRectT = &Trans();
    const float pictureWidth = mapBackground ? mapBackground->GetRectNode().Size().x : 0;
    mapBackgroundHeight = mapBackground ? mapBackground->GetRectNode().Size().y : 0;
    margin_w = mRectT->Size().x - pictureWidth;
}

void SceneMapView::InitSceneInfo(const SceneTmpl* st, GameScene& gs) {
    // Only the same map shown again keeps what it has: another load of the same template is another scene.
    if (st && st == mSceneTmplInfo && mScene.Get() == &gs) return;
    TakeLayout();
    if (mapNameText) mapNameText->SetText(st ? st->name : std::string());
    mSceneTmplInfo = st;
    mScene = &gs;
    if (redSafeAreaShow) redSafeAreaShow->Clear();

    const engine::Rect& area = gs.SceneArea();
    if (area.width <= 0 || area.height <= 0 || mapBackgroundHeight <= 0) {
        // A map without an area has nothing to scale by: it shows no picture and no markers.
        if (pathDrawer) pathDrawer->coordinateScale = 0;
        SetBackground({});
        return;
    }
    const float s = mapBackgroundHeight / area.height;
    if (pathDrawer) pathDrawer->coordinateScale = s;
    if (mRectT) mRectT->SetWidth(area.width * s + margin_w);

    // The world map shows the minimap's pictures.
    SetBackground(st ? st->SmallMapPicture() : std::string());
}

void SceneMapView::SetBackground(std::string_view sceneAsset) {
    mBackgroundName = sceneAsset;
    // The old map's picture goes at once, so that it never shows over the new map while the new one loads.
    ShowPicture(nullptr);
    if (sceneAsset.empty()) return;
    std::string bundle(kPictureBundlePrefix);
    bundle += sceneAsset;
    gamebase::ABManager::Instance().Load(bundle, std::nullopt, gamebase::ABLoadType::Sprite,
                                         engine::Unowned(&SceneMapView::SetSmallmapImage),
                                         PictureLoad{this, mBackgroundName});
}

void SceneMapView::SetSmallmapImage(const engine::AssetRequest* request, const std::any& param) {
    const auto* load = std::any_cast<PictureLoad>(&param);
    SceneMapView* view = load ? load->view.Get() : nullptr;
    // A picture that comes after another map was set up is too late.
    if (!view || view->mBackgroundName != load->name || !view->mapBackground) return;
    view->ShowPicture(request ? request->Get<engine::Sprite>() : nullptr);
}

void SceneMapView::ShowPicture(std::shared_ptr<engine::Sprite> picture) {
    if (!mapBackground) return;
    // Without a sprite an image is a plain rectangle: it draws nothing instead.
    mapBackground->SetEnabled(picture != nullptr);
    mapBackground->SetSprite(std::move(picture));
}

void SceneMapView::OnUpdate() {
    GameScene* scene = GameScene::Current();
    if (!scene) {
        GetNode().SetShown(false);
        return;
    }
    CPlayerEntity* player = scene->playerActor();
    if (!player) return;
    const float s = CoordinateScale();
    if (playerShow) {
        playerShow->SetShown(s > 0);
        playerShow->SetAnchoredPosition(player->Position() * s);
    }
    if (pathDrawer) {
        if (s > 0) {
            pathDrawer->UpdateShow(*player);
        } else {
            pathDrawer->ClearDraw();
        }
    }
    if (player->teamId != 0) TryRequestTeammatesPosition();
    UpdateTeammatesItem();
    UpdateRedSafeAreas(*scene, s);
}

void SceneMapView::UpdateRedSafeAreas(const GameScene& scene, float s) {
    if (!redSafeAreaShow) return;
    redSafeAreaShow->Begin();
    if (const auto& areas = scene.redSafeAreaList(); areas && s > 0) {
        for (const RedSafeArea& area : *areas) redSafeAreaShow->Push(area.pos.x * s, area.pos.y * s, area.radius * s);
    }
    redSafeAreaShow->Finish();
}

void SceneMapView::TryRequestTeammatesPosition() {
    const float t = engine::Clock::RealTimeFloat();
    if (t - preRequestTime < refreshTeammatesPositionInterval) return;
    NetManager::Send(nolt::team::NET_SIC_role_position_to_team{});
    preRequestTime = t;
}

void SceneMapView::UpdateTeammatesPosition(const nolt::team::NET_SIS_role_position_to_team& data) {
    for (const nolt::team::SRolePos& e : data.sInfo) {
        // A report that is no place keeps the member's last one.
        if (!std::isfinite(e.fX) || !std::isfinite(e.fZ)) continue;
        mTeammatesPosition.insert_or_assign(e.dw_role_id,
                                            TeammatePosition{ToPixels(e.fX), ToPixels(e.fZ), e.dw_map_id});
    }
}

void SceneMapView::UpdateTeammatesItem() {
    if (teammatesItem.empty()) return;
    GameScene* scene = GameScene::Current();
    if (!scene || !scene->playerActor()) return;
    DataCache& model = DataCache::Instance();
    const std::span<const std::int32_t> members = model.TeamMembers();
    const float s = CoordinateScale();
    for (std::size_t i = 0; i < teammatesItem.size(); ++i) {
        SceneMapTeammatesItem* marker = teammatesItem[i].Get();
        if (!marker) continue;
        const std::int32_t tuid = i < members.size() ? members[i] : 0;
        if (tuid == 0 || tuid == model.playerRoleId() || s <= 0) {
            marker->SetData(0, 0, 0);
            continue;
        }
        if (const CEntity* unit = scene->GetUnit(tuid)) {
            const engine::Vec2 p = unit->Position();
            marker->SetData(tuid, p.x * s, p.y * s);
            continue;
        }
        const auto reported = mTeammatesPosition.find(tuid);
        const auto& details = model.TeamMembersDetail();
        const auto detail = details.find(tuid);
        if (reported != mTeammatesPosition.end() && detail != details.end() &&
            reported->second.mapId == model.playerMapId() && detail->second.b_online) {
            const float k = s * kWorldUnitsPerPixel;
            marker->SetData(tuid, k * static_cast<float>(reported->second.x),
                            k * static_cast<float>(reported->second.y));
        } else {
            marker->SetData(0, 0, 0);
        }
    }
}

void SceneMapView::OnBtnRpClicked() {
    if (!DataCache::Instance().TryAutoUseItem(kMapItemRule, kButtonUseTime)) {
        Tip::Show(StringConfig::GetValue(kNoItemKey), Tip::kShowTime);
    }
}

}  // namespace game
