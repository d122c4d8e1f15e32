#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataPool.h"
#include "gameProtocal/item/ItemRecords.h"

namespace engine {
class Label;
class RectNode;
class ScrollView;
}  // namespace engine

namespace gamebase {
class IconImage;
class StateImage;
}  // namespace gamebase

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

class GameItemGrid;
class IEquipSuitContent;
struct PopupPlace;

/// The one item tooltip of the interface: name in its quality's colour, icon, requirement, the rich-text description,
/// durability or uses, the maker, the introduction and the bind state, beside the control that was tapped or at a
/// screen point, with an optional menu of actions on the slot. It hides itself a moment after a press outside it.
class GameItemPopupBox : public engine::Component, public DataPool::RoleNameListener {
public:
    using ItemTmpl = data::config::ItemTmpl;
    using Slot = std::shared_ptr<GameItemGrid>;

    // Menu entries; bit i shows child i of the menu panel.
    static constexpr std::int32_t kMenuFlagPutToWare = 1;
    static constexpr std::int32_t kMenuFlagPutToBag = 2;
    static constexpr std::int32_t kMenuFlagUse = 4;
    static constexpr std::int32_t kMenuFlagEquip = 8;
    static constexpr std::int32_t kMenuFlagUnequip = 16;
    static constexpr std::int32_t kMenuFlagDisplay = 32;
    static constexpr std::int32_t kMenuFlagSell = 64;
    static constexpr std::int32_t kMenuFlagDrop = 128;
    static constexpr std::int32_t kMenuFlagSplit = 256;
    // The index of each entry, as OnMenuClicked takes it.
    static constexpr std::int32_t kMenuIndexPutToWare = 0;
    static constexpr std::int32_t kMenuIndexPutToBag = 1;
    static constexpr std::int32_t kMenuIndexUse = 2;
    static constexpr std::int32_t kMenuIndexEquip = 3;
    static constexpr std::int32_t kMenuIndexUnequip = 4;
    static constexpr std::int32_t kMenuIndexDisplay = 5;
    static constexpr std::int32_t kMenuIndexSell = 6;
    static constexpr std::int32_t kMenuIndexDrop = 7;
    static constexpr std::int32_t kMenuIndexSplit = 8;

    /// How long after a press outside the box it hides.
    static constexpr float kHideDelay = 0.15F;

    // The suit content, when given, is asked at once and not kept.

    void ShowItem(Slot itemGrid, const IEquipSuitContent* suitContent, engine::Vec2 sp, engine::Vec2 pivot);
    void ShowItem(Slot itemGrid, const IEquipSuitContent* suitContent, const engine::RectNode& src);
    /// With the menu entries of those flags, which act on the context.
    void ShowItem(Slot itemGrid, const IEquipSuitContent* suitContent, const engine::RectNode& src,
                  std::int32_t menuShowFlag, Slot menuContext);
    void ShowItem(Slot itemGrid, const IEquipSuitContent* suitContent, engine::Vec2 sp);
    /// A piece that another role wears. Nothing is shown when its template is missing.
    void ShowItem(const nolt::tagEquipViewInfo& data, const IEquipSuitContent* suitContent,
                  const engine::RectNode& src);
    /// Item records with a corner text of the caller's; either record may be null.
    void ShowItem(const nolt::tagItem* item, const nolt::tagEquipSpec* equipSpec, const ItemTmpl* tmpl,
                  const IEquipSuitContent* suitContent, std::string_view cornerInfo, const engine::RectNode& src);
    // A template without an item.
    void ShowItem(const ItemTmpl& tmpl, std::string_view cornerInfo, const engine::RectNode& src);
    void ShowItem(const ItemTmpl& tmpl, engine::Vec2 sp, engine::Vec2 pivot);
    void ShowItem(const ItemTmpl& tmpl, const engine::RectNode& src);
    void ShowItem(const ItemTmpl& tmpl, engine::Vec2 sp);

    void Hide();
    void DelayHide(float delayTime) { hideDelayTime = delayTime; }
    void CancelDelayHide() { hideDelayTime = -1; }
    /// Sets the menu of the next show without touching the panel.
    void InitMenusShow(std::int32_t flag, Slot context);
    void ClearMenusInfo();
    void RefreshMenuPanel();
    /// Entry i of the menu panel, in flag order; the box hides after it.
    void OnMenuClicked(std::int32_t menuIndex);
    /// Whether a press at that screen point counts as outside the box.
    bool IsPointerClose(engine::Vec2 p) const;
    /// Sizes the panel to its texts and keeps it inside the box's area.
    void SetupPopupPanelBounds();

    void OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) override;

    bool IsShown() const;
    float HideDelayTime() const { return hideDelayTime; }
    std::int32_t MenuShowFlag() const { return menuShowFlag; }
    const Slot& MenuContext() const { return menuContext; }
    std::int32_t ItemSrcPlayerId() const { return itemSrcPlayerId; }
    float BoxNeedHeight() const { return boxNeedHeight; }
    float BoxRealHeight() const { return boxRealHeight; }

    engine::Ref<engine::RectNode> popupPanel;
    engine::Ref<engine::Label> itemName;
    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::Label> cornerText;
    engine::Ref<engine::Label> itemLevel;
    engine::Ref<engine::Label> itemPropDesc;
    engine::Ref<engine::Label> itemDurabilityDesc;
    engine::Ref<engine::Label> itemSrcPlayerDesc;
    engine::Ref<engine::ScrollView> itemPropScrollRect;
    engine::Ref<engine::Label> itemIntroduction;
    engine::Ref<gamebase::StateImage> itemCategoryShow;
    /// One child per menu entry, in flag order.
    engine::Ref<engine::RectNode> menuPanel;
    float topReserveSize = 0;
    float bottomGap = 5;
    float bottomExtReserveSize = 22;
    /// The introduction's area below the description.
    engine::Ref<engine::RectNode> bottomArea;
    float minHeight = 130;
    float maxHeight = 560;
    float itemSrcPlayerDescHeight = 24;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnUpdate() override;

    /// Without a corner text of the caller's, the corner shows the item's bind state.
    void InitByData(const ItemTmpl& tmpl, const nolt::tagItem* item, const nolt::tagEquipSpec* equipSpec,
                    std::optional<std::string_view> cornerInfo, const IEquipSuitContent* suitContent);
    void InitBaseInfo(const ItemTmpl& tmpl, std::string_view description, std::string_view corner,
                      std::int32_t strengthenLevel);
    void InitItemDurabilityInfo(const ItemTmpl& tmpl, std::int32_t used, std::int32_t maximum);
    void InitItemSourcePlayerInfo(std::int32_t id);
    void Show(const PopupPlace& place, std::int32_t flags, Slot context);
    void PlaceMenuPanel();
    void Show(const engine::RectNode& src, std::int32_t flags, Slot context);

    engine::Ref<engine::RectNode> mRectT;
    /// The area that the panel is kept inside, in the box's own space.
    engine::Rect mScreenRect{};
    /// The scroll view's left and bottom offsets as laid out.
    std::optional<engine::Vec2> itemPropScrollRectOffsetMin;
    float boxNeedHeight = 0;
    float boxRealHeight = 0;
    std::int32_t itemSrcPlayerId = 0;
    float hideDelayTime = -1;
    std::int32_t menuShowFlag = 0;
    Slot menuContext;

    DAVO_FIELDS(GameItemPopupBox, popupPanel, itemName, itemIcon, cornerText, itemLevel, itemPropDesc,
                itemDurabilityDesc, itemSrcPlayerDesc, itemPropScrollRect, itemIntroduction, itemCategoryShow,
                menuPanel, topReserveSize, bottomGap, bottomExtReserveSize, bottomArea, minHeight, maxHeight,
                itemSrcPlayerDescHeight, OnMenuClicked, Hide);
};

}  // namespace game
