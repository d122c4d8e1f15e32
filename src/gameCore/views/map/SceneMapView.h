#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"

namespace engine {
class AssetRequest;
class Image;
class Label;
class RectNode;
class Sprite;
}  // namespace engine

namespace nolt::team {
struct NET_SIS_role_position_to_team;
}

namespace game::data::config {
struct SceneTmpl;
}

namespace game {

class GameScene;
class SceneMapPathDrawer;
class SceneMapTeammatesItem;
class UIAreaMask;

/// The world map: the whole current map at the picture's fixed height, with the player, the path being walked, the
/// teammates, the map's NPCs and its exits. A tap on the picture walks the player there. It lies in the interface from
/// the start, hidden, and follows every map load whether it is shown or not, so that it opens on the current map.
class SceneMapView : public GameView {
public:
    static constexpr std::string_view kViewName = "SceneMapView";

    /// Where the server last said a member was.
    struct TeammatePosition {
        /// In pixels.
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t mapId = 0;
    };

    /// Sets the view up for a freshly loaded map: its name, the scale, the view's width and the picture.
    void InitSceneInfo(const data::config::SceneTmpl* st, GameScene& gs);
    /// Starts loading the picture of the map whose smallmap bundle has that name.
    void SetBackground(std::string_view sceneAsset);
    /// The completion of the picture's load; param is the view and the bundle's name.
    static void SetSmallmapImage(const engine::AssetRequest* request, const std::any& param);

    /// At most once every `refreshTeammatesPositionInterval` seconds of real time.
    void TryRequestTeammatesPosition();
    /// Remembers where the server says each member is, in pixels, with the map.
    void UpdateTeammatesPosition(const nolt::team::NET_SIS_role_position_to_team& data);
    /// Places one marker per team slot: from the unit when the scene has it, else from the last report.
    void UpdateTeammatesItem();

    /// Uses the bag's item of the map-use rule.
    void OnBtnRpClicked();
    void OnCloseClicked() { Close(); }

    /// Interface units per world unit; 0 until a map with an area was set up.
    float CoordinateScale() const;
    const data::config::SceneTmpl* sceneTmplInfo() const { return mSceneTmplInfo; }
    /// The last report per role; entries are replaced, never removed.
    const std::unordered_map<std::int32_t, TeammatePosition>& teammatesPosition() const { return mTeammatesPosition; }
    /// The bundle of the picture shown or being loaded; empty for none.
    const std::string& backgroundName() const { return mBackgroundName; }

    engine::Ref<engine::Label> mapNameText;
    engine::Ref<engine::Image> mapBackground;
    engine::Ref<engine::RectNode> playerShow;
    engine::Ref<SceneMapPathDrawer> pathDrawer;
    float refreshTeammatesPositionInterval = 1;
    std::vector<engine::Ref<SceneMapTeammatesItem>> teammatesItem;
    /// The safe circles of a team-battle map, over the picture; may be absent.
    engine::Ref<UIAreaMask> redSafeAreaShow;

protected:
    void OnUpdate() override;

private:
    void TakeLayout();
    void ShowPicture(std::shared_ptr<engine::Sprite> picture);
    void UpdateRedSafeAreas(const GameScene& scene, float s);

    engine::Ref<engine::RectNode> mRectT;
    engine::Ref<GameScene> mScene;
    const data::config::SceneTmpl* mSceneTmplInfo = nullptr;
    bool mLayoutTaken = false;
    float mapBackgroundHeight = 0;
    float margin_w = 0;
    std::string mBackgroundName;
    std::unordered_map<std::int32_t, TeammatePosition> mTeammatesPosition;
    float preRequestTime = 0;

    DAVO_FIELDS(SceneMapView, mapNameText, mapBackground, playerShow, pathDrawer, refreshTeammatesPositionInterval,
                teammatesItem, redSafeAreaShow, OnBtnRpClicked, OnCloseClicked);
};

}  // namespace game
