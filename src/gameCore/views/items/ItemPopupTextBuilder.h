#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>

#include "gameProtocal/item/ItemRecords.h"

namespace game::data::config {
struct ItemTmpl;
struct WeaponUpgrade;
}  // namespace game::data::config

namespace game {

class GameItemGrid;

/// Tells which pieces of an equipment set their owner has, so that the tooltip can mark them.
class IEquipSuitContent {
public:
    /// Empties the set and fills it with the template ids of the owner's pieces of that set.
    virtual void GetExistedSuitParts(std::int32_t suitId, std::unordered_set<std::int32_t>& outPartsHash) const = 0;

protected:
    ~IEquipSuitContent() = default;
};

/// Turns an item into the rich text of its tooltip, one section a line: requirement, weight, durability or uses,
/// upgrade level, attributes, luck or curse, special attributes, gems, strengthening, set, origin and expiry.
class ItemPopupTextBuilder {
public:
    using ItemTmpl = data::config::ItemTmpl;
    using WeaponUpgrade = data::config::WeaponUpgrade;
    using Attrs = std::span<const nolt::tagRoleAttEffect>;
    using Gems = std::span<const std::int32_t>;

    /// Shown where the item's row is missing.
    static constexpr std::string_view kMissingTmpl = "物品模板不存在!";

    // Whole texts.

    static std::string Build(const GameItemGrid& itemGrid);
    /// Either record may be null.
    static std::string Build(const nolt::tagItem* item, const nolt::tagEquipSpec* equipSpec, const ItemTmpl* tmpl);
    /// A piece that another role wears.
    static std::string Build(const nolt::tagEquipViewInfo& data);
    /// The text of a piece of equipment.
    static std::string Build(const ItemTmpl& tmpl, std::int32_t curDurability, std::int32_t maxDurability,
                             std::int32_t equipLevel, Attrs attr, const nolt::sBestAttInfo* bestAttInfo, Gems gems,
                             std::uint8_t luck, std::int32_t timeStart, const IEquipSuitContent* suitContent);
    /// The text of a template without an item.
    static std::string GetItemTmplPopupShowText(const ItemTmpl& tmpl);

    // Parts of the item tooltip, whose name, requirement, weight and durability have labels of their own.

    /// Either record may be null.
    static std::string BuildPropDesc(const nolt::tagItem* item, const nolt::tagEquipSpec* equipSpec,
                                     const ItemTmpl* tmpl, const IEquipSuitContent* suitContent);
    static std::string BuildPropDesc(const nolt::tagEquipViewInfo& data, const ItemTmpl& tmpl,
                                     const IEquipSuitContent* suitContent);
    /// The requirement as a line, coloured by whether the role meets it; "无" without a line end when there is none.
    static std::string BuildItemNeedLevelInfo(const ItemTmpl& tmpl);

    // Sections, appended to sb.

    static void BuildAppendItemLevelInfo(std::string& sb, const ItemTmpl& tmpl);
    static void BuildAppendEquipLevupDesc(std::string& sb, const ItemTmpl& tmpl, std::int32_t equipLevel,
                                          const WeaponUpgrade* levupTmpl);
    static void BuildAppendEquipPropDesc(std::string& sb, const ItemTmpl& tmpl, const WeaponUpgrade* levupTmpl,
                                         Attrs attr, const nolt::sBestAttInfo* bestAttInfo, Gems gems,
                                         std::uint8_t luck);
    static void BuildAppendEquipPropDesc_BestAttrEntryInfo(std::string& sb, std::span<const std::int16_t> bestAttrIds);
    static void BuildAppendEquipPropDesc_GemsInfo(std::string& sb, Gems gems);
    static void BuildAppendEquipSuitDesc(std::string& sb, const ItemTmpl& tmpl, const IEquipSuitContent* suitContent);
    static void BuildAppendItemSourceDesc(std::string& sb, std::int32_t itemCreatMode, std::int32_t createNpcId,
                                          std::int32_t createMapId, std::int32_t createTime);
    /// The time left, always the last text: its colour runs to the end.
    static void BuildAppendItemTimeLimit(std::string& sb, const ItemTmpl& tmpl, std::int32_t timeStart);

    // Attributes.

    /// "name low(+extra)-high(+extra)" as a line.
    static void AppendAttrString(std::string& sb, std::string_view attrName, std::int32_t minValue,
                                 std::int32_t minExtra, std::int32_t maxValue, std::int32_t maxExtra);
    /// One attribute with its extra, as a percentage where the game shows it so.
    static void AppendAttrString(std::string& sb, std::int32_t attType, std::int32_t value, std::int32_t extra);
    static void AppendExtraAttrString(std::string& sb, std::string_view attrName, std::int32_t minExtra,
                                      std::int32_t maxExtra);
    /// The value of the last entry of that type; 0 without one.
    static std::int32_t FindEquipAttitionalAttValue(Attrs list, std::int32_t attType);
    /// The sum of the entries of that type below a million.
    static std::int32_t FindEquipBestAttrValue(Attrs bestAttr, std::int32_t attType);
    /// What the special attributes and the upgrade level add to an attribute.
    static std::int32_t FindEquipExtraAttr(const WeaponUpgrade* levupTmpl, std::int32_t attType, Attrs bestAttr);
};

}  // namespace game
