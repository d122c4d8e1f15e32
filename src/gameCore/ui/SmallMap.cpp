/*
 * Keeps the minimap's window, markers, safe circles and labels in step with the current map.
 * InitSceneInfo comes first, since it sets the map's size and the zoom by which world positions
 * become picture units. LookAt then moves the window, and the markers and circles are placed
 * relative to the window's lower corner, so they have to be drawn again after it moves. Pictures
 * load asynchronously, and pendingPicture tells which completion still counts.
 */
#include "gameCore/ui/SmallMap.h"

#include <cmath>

#include "engine/assets/AssetRequest.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/ABManager.h"
#include "gameBase/CTools.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/ui/GameFloatingTips.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/SmallMapBackground.h"
#include "gameCore/ui/SmallMapUnitsDraw.h"
#include "gameCore/ui/UIAreaMask.h"
#include "gameCore/world/CDirectionHelper.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/RedSafeArea.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(SmallMap, engine::Component);

namespace {

// Reserved up front and no limit: a longer text makes the string grow.
constexpr std::size_t kCoordinateCapacity = 16;

/// A position from the server, cut to a whole number of world units; one out of reach or not a number shows as 0.
std::int32_t WholeUnits(float value) {
    // The bound lies within the range of int32, because casting a float outside that range is
    // undefined. Truncation goes toward zero: 12.9 gives 12 and -3.7 gives -3.
    constexpr float kReach = 1e9F;
    if (!std::isfinite(value) || std::abs(value) > kReach) return 0;
    return static_cast<std::int32_t>(std::trunc(value));
}

}  // namespace

void SmallMap::OnCreated() {
    // A second minimap destroys itself and leaves the first one registered.
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "SmallMap");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    coordinateText.reserve(kCoordinateCapacity);
}

void SmallMap::OnDestroyed() {
    // A rejected duplicate comes through here too and must not clear the live instance.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void SmallMap::InitSceneInfo(const data::config::SceneTmpl* st, const GameScene& gs) {
    InitSceneInfo(st, gs.SceneArea());
}

void SmallMap::InitSceneInfo(const data::config::SceneTmpl* st, const engine::Rect& area) {
    // The same map again keeps all; a table read anew or a map of another size is set up afresh.
    if (st == sceneTmplInfo && area.width == s_w && area.height == s_h) return;
    sceneTmplInfo = st;
    s_w = area.width;
    s_h = area.height;
    GetNode().SetShown(true);
    if (unitsDraw) {
        // A round without markers, as the old ones belong to the last map.
        unitsDraw->BegainDraw();
        unitsDraw->EndDraw();
    }
    if (redSafeAreaShow) redSafeAreaShow->Clear();
    SetTitle(st ? std::optional<std::string_view>(st->name) : std::nullopt);
    if (!HasScene()) {
        // Nothing to show: no picture, and no zoom from a size of 0.
        pendingPicture.reset();
        if (Background) Background->SetBackgroundSprite(nullptr);
        return;
    }
    // The zoom starts at the least value and grows until the picture covers the window on both
    // axes. For a window of 200 by 200 and a map of 50 by 100, the width raises 3 to 4; the height
    // then gives 400 and needs no more. A picture smaller than the window would leave the centre
    // no valid range.
    float z = kLeastZoom;
    if (Background) {
        const engine::Vec2 view = Background->ViewSize();
        if (view.x > s_w * z) z = view.x / s_w;
        if (view.y > s_h * z) z = view.y / s_h;
    }
    zoomValue = z;
    if (Background) Background->SetBackgroundSize(s_w * z, z * s_h);
    if (st) {
        SetBackground(st->SmallMapPicture());
    } else {
        pendingPicture.reset();
        if (Background) Background->SetBackgroundSprite(nullptr);
    }
}

void SmallMap::SetBackground(std::string_view sceneAsset) {
    // The last map's picture must not stand for this one while this one's loads.
    if (Background) Background->SetBackgroundSprite(nullptr);
    // Set before the load starts, so that a completion arriving at once already finds its name
    // here.
    pendingPicture = std::string(sceneAsset);
    gamebase::ABManager::Instance().Load(sulo::Format(kBundleFormat, sceneAsset), std::nullopt,
                                         gamebase::ABLoadType::Sprite, Bind(this, &SmallMap::SetSmallmapImage),
                                         std::any(std::pair(engine::Ref<SmallMap>(this), std::string(sceneAsset))));
}

void SmallMap::SetSmallmapImage(const engine::AssetRequest* request, const std::any& param) {
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    const auto* asker = std::any_cast<std::pair<engine::Ref<SmallMap>, std::string>>(&param);
    if (!asker || !asker->first) return;
    SmallMap& map = *asker->first;
    // A picture that comes after another map was asked for is too late.
    if (map.pendingPicture != asker->second) return;
    map.pendingPicture.reset();
    // A failed load ends as a null sprite, which leaves the window empty, just as a picture that
    // is too large does.
    std::shared_ptr<engine::Sprite> sprite = request ? request->Get<engine::Sprite>() : nullptr;
    if (sprite && (sprite->Size().x > kMaxPicturePixels || sprite->Size().y > kMaxPicturePixels)) {
        engine::Log::Error("以限制小地图尺寸必须小于2048!");
        sprite = nullptr;
    }
    if (map.Background) map.Background->SetBackgroundSprite(std::move(sprite));
}

void SmallMap::SetTitle(std::optional<std::string_view> sceneName) {
    if (sceneName && mapName) mapName->SetText(*sceneName);
}

void SmallMap::SetCoordinateText(std::int32_t x, std::int32_t y) {
    // The text is built and set again only when a whole coordinate changes, not for each small
    // step.
    if (x == coordinate_x && y == coordinate_y) return;
    coordinate_x = x;
    coordinate_y = y;
    coordinateText.clear();
    gamebase::Util::CTools::AppendInt(coordinateText, x);
    coordinateText += ',';
    gamebase::Util::CTools::AppendInt(coordinateText, y);
    if (coordinate) coordinate->SetText(coordinateText);
}

void SmallMap::LookAt(const CEntity& ga) {
    if (!HasScene()) return;
    const engine::Vec2 p = ga.Position();
    // The window takes picture units, while the label shows the unscaled world position.
    if (Background) Background->SetShowLocation(p * zoomValue);
    SetCoordinateText(WholeUnits(p.x), WholeUnits(p.y));
}

void SmallMap::BegainDraw() {
    // Drops a marker left from a round that was never ended.
    playerMarker.reset();
    if (unitsDraw) unitsDraw->BegainDraw();
}

void SmallMap::Draw(const CEntity& ga) {
    if (!HasScene() || !unitsDraw || !Background) return;
    const std::int8_t kind = ga.GetShowTypeInSmallMap();
    if (kind < 0) return;
    const engine::Vec2 p = ga.Position() * zoomValue;
    const engine::Vec4& area = Background->ShowArea();
    // Strictly inside, so a unit on the window's edge gets no marker. At zoom 4 a unit at (30, 40)
    // lies at (120, 160); in the window (100, 50, 300, 250) its marker goes to (20, 110).
    if (!(area.x < p.x && p.x < area.z && area.y < p.y && p.y < area.w)) return;
    const float angle = CDirectionHelper::ConvertToAngle(ga.Direction());
    const engine::Vec2 at(p.x - area.x, p.y - area.y);
    // The player's own arrow goes last, over the crowd around it.
    if (kind == ShowTypeRolePlayer) {
        // The angle is stored already negated, so EndDraw passes it on unchanged.
        playerMarker = {at, -angle};
        return;
    }
    unitsDraw->DrawMarker(kind, at, -angle);
}

void SmallMap::EndDraw() {
    if (!unitsDraw) return;
    if (playerMarker) unitsDraw->DrawMarker(ShowTypeRolePlayer, playerMarker->first, playerMarker->second);
    playerMarker.reset();
    unitsDraw->EndDraw();
}

void SmallMap::UpdateRedSafeAreas(const std::vector<RedSafeArea>* rsal) {
    if (!redSafeAreaShow || !Background) return;
    const engine::Vec4& area = Background->ShowArea();
    // Begin and Finish also run for a null list or a map of no size, which makes either an empty
    // set of circles.
    redSafeAreaShow->Begin();
    if (rsal && HasScene()) {
        for (const RedSafeArea& safe : *rsal) {
            // The centre is scaled and shifted into the window; the radius is a length and is only
            // scaled.
            redSafeAreaShow->Push(safe.pos.x * zoomValue - area.x, safe.pos.y * zoomValue - area.y,
                                  safe.radius * zoomValue);
        }
    }
    redSafeAreaShow->Finish();
}

void SmallMap::OnSmallMapClicked() {
    GameUI* root = GameUI::Instance();
    if (!root) return;
    // One short side is enough for the tip: a map of 15 by 40 gets it, one of 16 by 11 opens the
    // view.
    if (s_w <= kLeastSceneMapWidth || s_h <= kLeastSceneMapHeight) {
        if (root->floatingTips) root->floatingTips->Show(kNoSceneMapTip);
        return;
    }
    root->OpenView(kSceneMapViewName);
}

}  // namespace game
