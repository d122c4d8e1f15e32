#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/app/ServerTime.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace nolt {
struct NET_SIS_synchronize_item;
}

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

class CEntity;
class HeadText;

/// The sprite in an item's ground model that shows the item's icon.
class GameLootItemIcon : public engine::Component {
public:
    static constexpr std::string_view kIconType = "item";

    /// The icon of that number, when the model has a sprite for it.
    void SetIcon(std::string_view v, std::int32_t icon);

    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;

    DAVO_FIELDS(GameLootItemIcon, mSpriteRenderer);
};

/// One item on the ground: its model, its name in the colour of its quality, and who may pick it up from when.
class GameLootItem : public engine::Component {
public:
    /// Where the name stands over the item.
    static constexpr engine::Vec3 NameOffset{0, 0.3F, 0};
    static constexpr int kNameFontSize = 13;
    static constexpr std::string_view kModelBundle = "items/{0}";

    /// Fills it from the server's record, shows its name and loads its model.
    void Init(const nolt::NET_SIS_synchronize_item& data);
    void InitPosition(float x, float y);
    /// Owner and team; the server's -1 means none.
    void ApplyData(const nolt::NET_SIS_synchronize_item& data);
    void ShowHeadInfo();
    void HideHeadInfo();
    /// Loads the template's model unless it shows already.
    void UpdateModel();
    void ReleaseModel();
    /// Whether the unit may take it: an item of nobody, or of the unit or its team.
    bool IsBelongTo(const CEntity& ga) const;
    /// The item left the ground: it forgets its serial, its model and its label.
    void OnRemoteRemoved();
    void SetOwnerID(std::int32_t id);
    void SetTeamId(std::int32_t id);

    /// Where the model load delivers; `userdata` is a Ref to the item.
    static void OnModelLoadOk(engine::Node* model, const std::any& userdata);

    engine::Node& Trans() const { return GetNode(); }
    /// In world units, on the ground.
    engine::Vec2 Position() const;
    HeadText* headInfo() const { return mHeadInfo.Get(); }
    engine::Node* Model() const { return mModel.Get(); }
    const data::config::ItemTmpl* itemTmpl() const { return mItemTmpl; }
    std::int32_t currentModelId() const { return mCurrentModelId; }

    std::int64_t n64_serial = 0;
    std::int32_t tmplID = 0;
    std::int32_t ownerID = 0;
    std::int32_t teamID = 0;
    std::int16_t num = 0;
    std::uint8_t quality = 0;
    bool exclusive = false;
    bool bestEquip = false;
    ServerTime::UtcTime showTime = ServerTime::MinUtcDate;
    /// From then on roles other than the owners may take it too.
    ServerTime::UtcTime pickUpTime = ServerTime::MinUtcDate;

private:
    engine::Ref<HeadText> mHeadInfo;
    engine::Ref<engine::Node> mModel;
    const data::config::ItemTmpl* mItemTmpl = nullptr;
    std::int32_t mCurrentModelId = -1;

    DAVO_FIELDS(GameLootItem);
};

}  // namespace game
