#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class AssetRequest;
class Label;
}  // namespace engine

namespace game {

namespace data::config {
struct SceneTmpl;
}

class CEntity;
class GameScene;
class RedSafeArea;
class SmallMapBackground;
class SmallMapUnitsDraw;
class UIAreaMask;

/// The minimap in a corner of the HUD: a window into the current map's picture around the local player, a marker for
/// each unit in it, the safe circles of team-battle maps, the map's name and the player's coordinates. A tap opens the
/// world map. It has no timer: the world scene moves the window every frame and redraws the markers every few.
class SmallMap : public engine::Component {
public:
    // Marker kinds; each is also the index of its marker sprite.
    static constexpr std::int8_t ShowTypeNone = -1;
    static constexpr std::int8_t ShowTypeRolePlayer = 0;
    static constexpr std::int8_t ShowTypeRoleFriend = 1;
    static constexpr std::int8_t ShowTypeRoleEnemy = 2;
    static constexpr std::int8_t ShowTypeRoleOther = 3;
    static constexpr std::int8_t ShowTypeUnitFriend = 4;
    static constexpr std::int8_t ShowTypeUnitNeutral = 5;
    static constexpr std::int8_t ShowTypeUnitEnemy = 6;
    static constexpr std::int8_t ShowTypeUnitElite = 7;
    static constexpr std::int8_t ShowTypeMonsterBoss = 8;

    /// The pictures of the maps, one a bundle named after the map.
    static constexpr std::string_view kBundleFormat = "smallmap/{0}";
    /// Neither side of a map picture may be longer.
    static constexpr float kMaxPicturePixels = 2048;
    /// Picture units per world unit, at least.
    static constexpr float kLeastZoom = 3;
    /// A map no larger than this, in world units, has no world map.
    static constexpr float kLeastSceneMapWidth = 15;
    static constexpr float kLeastSceneMapHeight = 10;
    static constexpr std::string_view kNoSceneMapTip = "此地图无法打开小地图";
    static constexpr std::string_view kSceneMapViewName = "SceneMapView";

    /// The live minimap, or null.
    static SmallMap* Instance() { return sInstance.Get(); }

    /// Set-up for a newly loaded map: the zoom, the picture, the title; the safe circles go. A map of no size shows
    /// neither picture nor markers.
    void InitSceneInfo(const data::config::SceneTmpl* st, const GameScene& gs);
    /// The same for a map of that area, in world units from the origin.
    void InitSceneInfo(const data::config::SceneTmpl* st, const engine::Rect& sceneArea);
    /// Starts loading the picture of that name; the window stays empty until it comes.
    void SetBackground(std::string_view sceneAsset);
    /// The load's completion: `param` is the minimap that asked. Only the picture asked for last is taken.
    static void SetSmallmapImage(const engine::AssetRequest* request, const std::any& param);
    /// Null leaves the title as it is.
    void SetTitle(std::optional<std::string_view> sceneName);
    void SetCoordinateText(std::int32_t x, std::int32_t y);

    /// Moves the window to the unit and shows its coordinates.
    void LookAt(const CEntity& ga);
    // One redraw of the markers.
    void BegainDraw();
    void Draw(const CEntity& ga);
    void EndDraw();
    /// Null: the map has no safe circles.
    void UpdateRedSafeAreas(const std::vector<RedSafeArea>* rsal);

    /// The player tapped the window: the world map opens where the map is large enough for one.
    void OnSmallMapClicked();

    float ZoomValue() const { return zoomValue; }
    float SceneWidth() const { return s_w; }
    float SceneHeight() const { return s_h; }
    const data::config::SceneTmpl* SceneTmplInfo() const { return sceneTmplInfo; }
    /// The picture asked for last, when one is still on its way.
    const std::optional<std::string>& PendingPicture() const { return pendingPicture; }

    engine::Ref<engine::Label> mapName;
    engine::Ref<engine::Label> coordinate;
    engine::Ref<SmallMapBackground> Background;
    engine::Ref<SmallMapUnitsDraw> unitsDraw;
    /// May be absent.
    engine::Ref<UIAreaMask> redSafeAreaShow;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Whether the map shown has an area to draw.
    bool HasScene() const { return s_w > 0 && s_h > 0; }

    static inline engine::Ref<SmallMap> sInstance;

    float s_w = 0;
    float s_h = 0;
    const data::config::SceneTmpl* sceneTmplInfo = nullptr;
    float zoomValue = kLeastZoom;
    std::int32_t coordinate_x = 0;
    std::int32_t coordinate_y = 0;
    std::string coordinateText;
    std::optional<std::string> pendingPicture;
    /// Where the player's marker goes and how it is turned, drawn after all others.
    std::optional<std::pair<engine::Vec2, float>> playerMarker;

    DAVO_FIELDS(SmallMap, mapName, coordinate, Background, unitsDraw, redSafeAreaShow, OnSmallMapClicked);
};

}  // namespace game
