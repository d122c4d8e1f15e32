/*
 * Builds the rich-text descriptions of items, equipment and item templates. The Build overloads
 * give a whole tooltip from the name to the time limit, while BuildPropDesc gives the properties
 * without name, weight or durability. Each looks up the table rows it needs and passes one pooled
 * string through the BuildAppend helpers, so the order of the calls is the order of the lines on
 * screen. An item counts as equipment here when it comes with an equipSpec or as a
 * tagEquipViewInfo.
 */
#include "gameCore/views/items/ItemPopupTextBuilder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <limits>

#include <fmt/format.h>

#include "gameConfigs/CultivateAttribute.h"
#include "gameConfigs/EquipBestValue.h"
#include "gameConfigs/EquipSet.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameConfigs/TableText.h"
#include "gameConfigs/WeaponUpgrade.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/ValidUntilText.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {

namespace {

using data::config::ItemTmpl;
using data::config::WeaponUpgrade;
using data::config::TableText::IsBlank;

constexpr std::size_t kBuilderCapacity = 64;
constexpr std::string_view kLineEnd = "\n";
constexpr std::string_view kHeadingColor = "<color=#ecde04>";
constexpr std::string_view kExtraColor = "<color=#ffa500>";
constexpr std::string_view kCountColor = "<color=#ffe600>";
constexpr std::string_view kOwnedColor = "<color=#ffffff>";
constexpr std::string_view kMissingColor = "<color=#a0a0a0>";
constexpr std::string_view kColorEnd = "</color>";
/// Special attribute values from here up are flags of the server, not amounts.
constexpr std::int32_t kBestAttrValueLimit = 1'000'000;
/// Attributes that the game shows as percentages are kept in hundredths of a percent.
constexpr std::int32_t kPercentScale = 100;

/// Attributes shown as one "low-high" line.
struct AttrPair {
    std::int32_t low;
    std::int32_t high;
    std::string_view name;
};
// No attribute type may stand in two pairs, since PairOf stops at its first match. An entry's
// position also serves as the index of its flag in BuildAppendEquipPropDesc.
constexpr std::array<AttrPair, 5> kAttrPairs{
    {{12, 13, "防御:"}, {14, 15, "魔防:"}, {33, 34, "攻击:"}, {35, 36, "魔法:"}, {37, 38, "道术:"}}};

// How an item came into the world.
constexpr std::int32_t kCreateByMonster = 2;
constexpr std::int32_t kCreateByMall = 7;
constexpr std::int32_t kCreateByForge = 33;
constexpr std::int32_t kCreateByNpcExchange = 39;
constexpr std::int32_t kCreateByOpeningBox = 67;

// The formats are literals, and table text goes in as an argument, so braces in a name or a bonus
// text are written as they stand.
template <class... Args>
void Append(std::string& sb, fmt::format_string<Args...> format, Args&&... args) {
    fmt::format_to(std::back_inserter(sb), format, std::forward<Args>(args)...);
}

void Line(std::string& sb, std::string_view text) {
    sb += text;
    sb += kLineEnd;
}

// Callers move the pooled string in and must not write to it, or to a reference into it,
// afterwards.
std::string Finish(sulo::Pooled<std::string> sb) {
    return sulo::StringBuilderCache::GetAndRelease(std::move(sb));
}

// Brings a 64-bit result back into 32 bits without wrapping: 2,147,483,647 + 1 stays
// 2,147,483,647.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool IsShownPercent(std::int32_t attType) {
    const auto& percent = GAMECFG::Instance().showPercentAtt;
    return std::find(percent.begin(), percent.end(), attType) != percent.end();
}

/// A missing name shows blank.
std::string_view AttrName(std::int32_t attType) {
    return Constants::TryGetAttributeName(attType).value_or(std::string_view());
}

// A type of -1 and a value of 0 both count as nothing to show.
bool IsEmptyAttr(const nolt::tagRoleAttEffect& effect) {
    return effect.eRoleAtt == -1 || effect.nValue == 0;
}

// The result points into kAttrPairs itself, not to a copy, which lets the caller work out the
// entry's index. Null means that the attribute is shown on its own.
const AttrPair* PairOf(std::int32_t attType) {
    for (const AttrPair& pair : kAttrPairs) {
        if (pair.low == attType || pair.high == attType) return &pair;
    }
    return nullptr;
}

/// False when the template asks for nothing.
bool AppendRequirement(std::string& sb, const ItemTmpl& tmpl) {
    const DataCache& cache = DataCache::Instance();
    // The rebirth demand is tested first and hides the level demand: a template with
    // NeedChangeJobLv 2 and level 60 shows just the rebirth part. Green marks a demand that the
    // player meets, red one not met.
    if (tmpl.NeedChangeJobLv >= 1) {
        const bool met = cache.playerRoleRebirthLevel() >= tmpl.NeedChangeJobLv;
        Append(sb, "{}人物{}转</color>", met ? "<color=green>" : "<color=red>", tmpl.NeedChangeJobLv);
        return true;
    }
    if (tmpl.level >= 1) {
        const bool met = cache.playerRoleLevel() >= tmpl.level;
        Append(sb, "{}{}级</color>", met ? "<color=green>" : "<color=red>", tmpl.level);
        return true;
    }
    return false;
}

// The count left is 64 bits wide because callers subtract the used count from the total without
// narrowing it.
void AppendUseTimes(std::string& sb, std::int64_t left, std::int32_t total) {
    Append(sb, "使用次数:{}{}/{}{}", kCountColor, left, total, kColorEnd);
    sb += kLineEnd;
}

void AppendWeight(std::string& sb, const ItemTmpl& tmpl) {
    if (tmpl.weigth < 1) return;
    Append(sb, "重量:{}", tmpl.weigth);
    sb += kLineEnd;
}

std::int32_t CurDurability(const ItemTmpl& tmpl, std::int32_t maxDurability, std::int32_t used) {
    // The division drops the remainder, so a point is lost only when its wear is complete. With a
    // maximum of 30, 250 uses and 100 uses per point, 250 / 100 = 2 and 28 points remain.
    return Saturate(std::int64_t{maxDurability} - used / tmpl.WearPerDurability());
}

// Null when the template has no upgrade key for this level or the table lacks the row. The helpers
// that receive the result accept null.
const WeaponUpgrade* UpgradeRow(const ItemTmpl& tmpl, std::int32_t equipLevel) {
    const auto key = tmpl.UpgradeKey(equipLevel);
    return key ? WeaponUpgrade::Find(*key) : nullptr;
}

}  // namespace

std::string ItemPopupTextBuilder::Build(const GameItemGrid& itemGrid) {
    return Build(itemGrid.item(), itemGrid.equipSpec(), itemGrid.tmpl());
}

std::string ItemPopupTextBuilder::Build(const nolt::tagItem* item, const nolt::tagEquipSpec* equipSpec,
                                        const ItemTmpl* tmpl) {
    if (!tmpl) return std::string(kMissingTmpl);
    // An equipSpec can come without its item. It then counts as unused, and the start time of 0
    // keeps the time limit out of the text.
    const std::int32_t used = item ? item->nUseTimes : 0;
    const std::int32_t timeStart = item ? item->dw1stGainTime : 0;
    if (equipSpec) {
        // The closing null means that nobody tells which set parts the player has, so the set
        // section counts 0 and lists its parts as missing.
        return Build(*tmpl, CurDurability(*tmpl, equipSpec->byMaxNewness, used), equipSpec->byMaxNewness,
                     equipSpec->nLevel, equipSpec->EquipAttitionalAtt, &equipSpec->sBestAtt, equipSpec->dwHoleGemID,
                     equipSpec->byLuck, timeStart, nullptr);
    }
    auto sb = sulo::StringBuilderCache::Acquire(kBuilderCapacity);
    Line(*sb, tmpl->name);
    BuildAppendItemLevelInfo(*sb, *tmpl);
    AppendWeight(*sb, *tmpl);
    // Only items with more than one use show the count: with 5 uses and 2 spent the line reads
    // 3/5.
    if (tmpl->use_times > 1) AppendUseTimes(*sb, std::int64_t{tmpl->use_times} - used, tmpl->use_times);
    if (!IsBlank(tmpl->desc)) *sb += tmpl->desc;
    if (item) BuildAppendItemTimeLimit(*sb, *tmpl, timeStart);
    return Finish(std::move(sb));
}

std::string ItemPopupTextBuilder::Build(const nolt::tagEquipViewInfo& data) {
    // The record carries its own template id, so the lookup happens here and a failure gives the
    // same text as a null template.
    const ItemTmpl* tmpl = ItemTmpl::Find(data.dw_data_id);
    if (!tmpl) return std::string(kMissingTmpl);
    return Build(*tmpl, CurDurability(*tmpl, data.byMaxNewness, data.nUseTimes), data.byMaxNewness, data.nLevel,
                 data.EquipAttitionalAtt, &data.sBestAtt, data.dwHoleGemID, data.byLuck, data.dw1stGainTime, nullptr);
}

// Both kinds of equipment record end here, with their current durability already worked out.
std::string ItemPopupTextBuilder::Build(const ItemTmpl& tmpl, std::int32_t curDurability, std::int32_t maxDurability,
                                        std::int32_t equipLevel, Attrs attr, const nolt::sBestAttInfo* bestAttInfo,
                                        Gems gems, std::uint8_t luck, std::int32_t timeStart,
                                        const IEquipSuitContent* suitContent) {
    auto sb = sulo::StringBuilderCache::Acquire(kBuilderCapacity);
    Line(*sb, tmpl.name);
    BuildAppendItemLevelInfo(*sb, tmpl);
    AppendWeight(*sb, tmpl);
    if (maxDurability >= 1) {
        Append(*sb, "耐久:{}{}/{}{}", kCountColor, curDurability, maxDurability, kColorEnd);
        *sb += kLineEnd;
    }
    // Found once for the item's own upgrade level and shared by the two helpers below.
    const WeaponUpgrade* levupTmpl = UpgradeRow(tmpl, equipLevel);
    BuildAppendEquipLevupDesc(*sb, tmpl, equipLevel, levupTmpl);
    BuildAppendEquipPropDesc(*sb, tmpl, levupTmpl, attr, bestAttInfo, gems, luck);
    BuildAppendEquipSuitDesc(*sb, tmpl, suitContent);
    if (!IsBlank(tmpl.desc)) Line(*sb, tmpl.desc);
    BuildAppendItemTimeLimit(*sb, tmpl, timeStart);
    return Finish(std::move(sb));
}

std::string ItemPopupTextBuilder::GetItemTmplPopupShowText(const ItemTmpl& tmpl) {
    auto sb = sulo::StringBuilderCache::Acquire(kBuilderCapacity);
    Line(*sb, tmpl.name);
    BuildAppendItemLevelInfo(*sb, tmpl);
    AppendWeight(*sb, tmpl);
    // A template's own text replaces both the use count and the description. Without it the uses
    // show as full, 5/5 for instance, as a template has no spent uses.
    if (IsBlank(tmpl.templateText)) {
        if (tmpl.use_times > 1) AppendUseTimes(*sb, tmpl.use_times, tmpl.use_times);
        if (!IsBlank(tmpl.desc)) *sb += tmpl.desc;
    } else {
        *sb += tmpl.templateText;
    }
    return Finish(std::move(sb));
}

std::string ItemPopupTextBuilder::BuildPropDesc(const nolt::tagItem* item, const nolt::tagEquipSpec* equipSpec,
                                                const ItemTmpl* tmpl, const IEquipSuitContent* suitContent) {
    if (!tmpl) return std::string(kMissingTmpl);
    auto sb = sulo::StringBuilderCache::Acquire(kBuilderCapacity);
    // What is at hand decides the text: equipment gets all its property sections, another item its
    // uses and time limit, and a bare template its own text or its full use count.
    if (equipSpec) {
        const WeaponUpgrade* levupTmpl = UpgradeRow(*tmpl, equipSpec->nLevel);
        BuildAppendEquipPropDesc(*sb, *tmpl, levupTmpl, equipSpec->EquipAttitionalAtt, &equipSpec->sBestAtt,
                                 equipSpec->dwHoleGemID, equipSpec->byLuck);
        BuildAppendEquipSuitDesc(*sb, *tmpl, suitContent);
        const nolt::tagItem none{};
        const nolt::tagItem& record = item ? *item : none;
        BuildAppendItemSourceDesc(*sb, record.eCreateMode, record.dwCreateID, record.dwNameID, record.dwCreateTime);
        BuildAppendItemTimeLimit(*sb, *tmpl, record.dw1stGainTime);
    } else if (item) {
        if (tmpl->use_times > 1) AppendUseTimes(*sb, std::int64_t{tmpl->use_times} - item->nUseTimes, tmpl->use_times);
        BuildAppendItemTimeLimit(*sb, *tmpl, item->dw1stGainTime);
    } else if (!tmpl->templateText.empty()) {
        *sb += tmpl->templateText;
    } else if (!tmpl->IsEquipment() && tmpl->use_times > 1) {
        // A bare template has nothing spent, so the count left equals the total.
        AppendUseTimes(*sb, tmpl->use_times, tmpl->use_times);
    }
    return Finish(std::move(sb));
}

// The caller has already found the template, so this form has no text for a missing one.
std::string ItemPopupTextBuilder::BuildPropDesc(const nolt::tagEquipViewInfo& data, const ItemTmpl& tmpl,
                                                const IEquipSuitContent* suitContent) {
    auto sb = sulo::StringBuilderCache::Acquire(kBuilderCapacity);
    const WeaponUpgrade* levupTmpl = UpgradeRow(tmpl, data.nLevel);
    BuildAppendEquipPropDesc(*sb, tmpl, levupTmpl, data.EquipAttitionalAtt, &data.sBestAtt, data.dwHoleGemID,
                             data.byLuck);
    BuildAppendEquipSuitDesc(*sb, tmpl, suitContent);
    BuildAppendItemSourceDesc(*sb, data.eCreateMode, data.dwCreateID, data.dwNameID, data.dwCreateTime);
    return Finish(std::move(sb));
}

// Gives the demand without the label that BuildAppendItemLevelInfo writes before it. The line end
// follows only a real demand, not the word for none.
std::string ItemPopupTextBuilder::BuildItemNeedLevelInfo(const ItemTmpl& tmpl) {
    auto sb = sulo::StringBuilderCache::Acquire(kBuilderCapacity);
    if (AppendRequirement(*sb, tmpl)) {
        *sb += kLineEnd;
    } else {
        *sb += "无";
    }
    return Finish(std::move(sb));
}

void ItemPopupTextBuilder::BuildAppendItemLevelInfo(std::string& sb, const ItemTmpl& tmpl) {
    sb += "需求:";
    // AppendRequirement writes nothing when it returns false, so the word for none directly
    // follows the label.
    if (!AppendRequirement(sb, tmpl)) sb += "无";
    sb += kLineEnd;
}

void ItemPopupTextBuilder::BuildAppendEquipLevupDesc(std::string& sb, const ItemTmpl& /*tmpl*/, std::int32_t equipLevel,
                                                     const WeaponUpgrade* levupTmpl) {
    // Equipment that was never upgraded has no such line. An upgraded piece whose row is missing
    // shows 0 as its maximum.
    if (equipLevel <= 0) return;
    Append(sb, "装备升级:({}/{})", equipLevel, levupTmpl ? levupTmpl->maxLv : 0);
    sb += kLineEnd;
}

// Merges the base list, the special list and the upgrade tables. Base attributes come first with
// their extras in brackets, then special ones that the base list lacks, then luck, special
// entries, gems and the upgrade's text. The pair flags and the check against the base list keep a
// special value already shown in brackets from getting a second line.
void ItemPopupTextBuilder::BuildAppendEquipPropDesc(std::string& sb, const ItemTmpl& /*tmpl*/,
                                                    const WeaponUpgrade* levupTmpl, Attrs attr,
                                                    const nolt::sBestAttInfo* bestAttInfo, Gems gems,
                                                    std::uint8_t luck) {
    // A null record becomes an empty list, so the loop and the lookups below need no test of their
    // own.
    const Attrs best = bestAttInfo ? Attrs(bestAttInfo->BestAttr) : Attrs();
    const auto extra = [&](std::int32_t attType) { return FindEquipExtraAttr(levupTmpl, attType, best); };
    std::array<bool, kAttrPairs.size()> pairShown{};
    const auto shownFlag = [&](const AttrPair& pair) -> bool& {
        // Works only for a reference into kAttrPairs: the distance from the start of the array is
        // the index.
        return pairShown[static_cast<std::size_t>(&pair - kAttrPairs.data())];
    };

    sb += kHeadingColor;
    sb += "[基础属性]";
    Line(sb, kColorEnd);
    for (const nolt::tagRoleAttEffect& effect : attr) {
        if (IsEmptyAttr(effect)) continue;
        const AttrPair* pair = PairOf(effect.eRoleAtt);
        if (!pair) {
            AppendAttrString(sb, effect.eRoleAtt, effect.nValue, extra(effect.eRoleAtt));
            continue;
        }
        // The first half met writes the line for both, and std::exchange marks the pair while
        // returning its former state. With 12 = 5 and 13 = 9 and no extras, entry 12 writes 5-9
        // and entry 13 is skipped.
        if (std::exchange(shownFlag(*pair), true)) continue;
        const bool isLow = effect.eRoleAtt == pair->low;
        // One half comes from the entry at hand and the other is searched for in the same list. A
        // partner that is absent counts as 0, so 13 = 9 alone gives 0-9.
        const std::int32_t low = isLow ? effect.nValue : FindEquipAttitionalAttValue(attr, pair->low);
        const std::int32_t high = isLow ? FindEquipAttitionalAttValue(attr, pair->high) : effect.nValue;
        AppendAttrString(sb, pair->name, low, extra(pair->low), high, extra(pair->high));
    }
    for (const nolt::tagRoleAttEffect& effect : best) {
        if (IsEmptyAttr(effect)) continue;
        if (const AttrPair* pair = PairOf(effect.eRoleAtt)) {
            // The flags still hold the marks of the base loop: a pair printed there already
            // carries these values as its extras.
            if (std::exchange(shownFlag(*pair), true)) continue;
            const bool isLow = effect.eRoleAtt == pair->low;
            const std::int32_t low = isLow ? effect.nValue : FindEquipAttitionalAttValue(best, pair->low);
            const std::int32_t high = isLow ? FindEquipAttitionalAttValue(best, pair->high) : effect.nValue;
            AppendExtraAttrString(sb, pair->name, low, high);
            continue;
        }
        // An attribute of the base list shows this as its bracketed extra.
        if (FindEquipAttitionalAttValue(attr, effect.eRoleAtt) != 0) continue;
        // Whole percents only: a value of 250 shows as 2%.
        if (IsShownPercent(effect.eRoleAtt)) {
            Append(sb, "{}{}:{}%{}", kExtraColor, AttrName(effect.eRoleAtt), effect.nValue / kPercentScale, kColorEnd);
        } else {
            Append(sb, "{}{}:{}{}", kExtraColor, AttrName(effect.eRoleAtt), effect.nValue, kColorEnd);
        }
        sb += kLineEnd;
    }

    // The byte carries a sign: 254 becomes -2 and shows as a curse of 2, while 3 shows as luck of
    // +3. Zero writes no line.
    const auto signedLuck = static_cast<std::int8_t>(luck);
    if (signedLuck > 0) {
        Append(sb, "幸运:<color=#00e600> +{}{}", signedLuck, kColorEnd);
        sb += kLineEnd;
    } else if (signedLuck < 0) {
        // The sign is dropped because the label already says it; the negation is done in 32 bits,
        // so -128 gives 128.
        Append(sb, "诅咒:<color=#e60000> {}{}", -std::int32_t{signedLuck}, kColorEnd);
        sb += kLineEnd;
    }

    if (bestAttInfo) BuildAppendEquipPropDesc_BestAttrEntryInfo(sb, bestAttInfo->n16BestAttId);
    BuildAppendEquipPropDesc_GemsInfo(sb, gems);
    if (levupTmpl && !IsBlank(levupTmpl->tipsText)) {
        sb += kHeadingColor;
        sb += "[强化属性]";
        Line(sb, kColorEnd);
        Line(sb, levupTmpl->tipsText);
    }
}

void ItemPopupTextBuilder::BuildAppendEquipPropDesc_BestAttrEntryInfo(std::string& sb,
                                                                      std::span<const std::int16_t> bestAttrIds) {
    bool headed = false;
    for (const std::int16_t id : bestAttrIds) {
        if (id <= 0) continue;
        const auto* row = data::config::EquipBestValue::Find(id);
        if (!row || !row->IsShown()) continue;
        // The heading waits for the first row that is really shown, so a list of empty, unknown or
        // hidden ids leaves no bare heading.
        if (!std::exchange(headed, true)) {
            sb += kHeadingColor;
            sb += "[特殊属性]";
            Line(sb, kColorEnd);
        }
        Line(sb, row->describeText);
    }
}

void ItemPopupTextBuilder::BuildAppendEquipPropDesc_GemsInfo(std::string& sb, Gems gems) {
    bool headed = false;
    for (const std::int32_t id : gems) {
        if (id == 0) continue;
        const ItemTmpl* gem = ItemTmpl::Find(id);
        // Holes with an unknown gem, or with one whose desc2 is blank, leave no line. desc2 is the
        // text for a gem set into equipment; desc plays no part here.
        if (!gem || IsBlank(gem->desc2)) continue;
        // As with the special entries, the heading is written once and only if a line follows it.
        if (!std::exchange(headed, true)) {
            sb += kHeadingColor;
            sb += "[镶嵌属性]";
            Line(sb, kColorEnd);
        }
        Line(sb, gem->desc2);
    }
}

void ItemPopupTextBuilder::BuildAppendEquipSuitDesc(std::string& sb, const ItemTmpl& tmpl,
                                                    const IEquipSuitContent* suitContent) {
    if (tmpl.suitId_1 <= 0) return;
    const auto* set = data::config::EquipSet::Find(tmpl.suitId_1);
    if (!set) return;
    // One set serves every call: the tooltip asks for one item at a time.
    static std::unordered_set<std::int32_t> suitPartsCache;
    // Must run even when suitContent is null, or the parts found for an earlier item would be
    // counted for this one.
    suitPartsCache.clear();
    if (suitContent) suitContent->GetExistedSuitParts(tmpl.suitId_1, suitPartsCache);
    // Equal ids count once, since the parts are kept in a set. The signed type matches the
    // comparison with activeNumber below.
    const auto count = static_cast<std::int64_t>(suitPartsCache.size());

    Append(sb, "{}[套装属性] ({}/{}){}", kHeadingColor, count, set->active_number_1, kColorEnd);
    sb += kLineEnd;
    for (const std::int32_t partId : set->suitEquipId) {
        const ItemTmpl* part = ItemTmpl::Find(partId);
        // A part that the item table lacks is left out of the list, though the figures in the
        // heading do not change.
        if (!part) continue;
        const bool owned = suitContent && suitPartsCache.contains(partId);
        sb += owned ? kOwnedColor : kMissingColor;
        sb += part->name;
        Line(sb, kColorEnd);
    }
    for (const auto& bonus : set->Bonuses()) {
        if (bonus.activeNumber <= 0) continue;
        // A bonus lights up when enough parts are present: with 3 parts, the bonuses for 2 and 3
        // take the owned colour and one for 5 the missing colour.
        Append(sb, "{}({}):{}{}", count < bonus.activeNumber ? kMissingColor : kOwnedColor, bonus.activeNumber,
               bonus.text, kColorEnd);
        sb += kLineEnd;
    }
}

// The meaning of createNpcId follows the mode: a monster's id for a drop, an item template's id
// for an opened box. createMapId, which callers fill from dwNameID, is read for drops alone.
void ItemPopupTextBuilder::BuildAppendItemSourceDesc(std::string& sb, std::int32_t itemCreatMode,
                                                     std::int32_t createNpcId, std::int32_t createMapId,
                                                     std::int32_t createTime) {
    sb += kHeadingColor;
    sb += "[装备来源]";
    Line(sb, kColorEnd);
    sb += "来源:";
    switch (itemCreatMode) {
        case kCreateByMonster: {
            if (const auto* monster = data::config::MonsterTmpl::Find(createNpcId)) {
                sb += monster->name;
            } else {
                // A monster or map without its table row is shown by its id, so the source line
                // still tells something.
                Append(sb, "怪物[ID={}]", createNpcId);
            }
            if (const auto* scene = data::config::SceneTmpl::Find(createMapId)) {
                Append(sb, "({})", scene->name);
            } else {
                Append(sb, "(地图ID={})", createMapId);
            }
            break;
        }
        case kCreateByMall: sb += "商城购买"; break;
        case kCreateByForge: sb += "锻造"; break;
        case kCreateByNpcExchange: sb += "NPC兑换"; break;
        case kCreateByOpeningBox:
            if (const ItemTmpl* box = ItemTmpl::Find(createNpcId)) {
                Append(sb, "开启[{}]获得", box->name);
            } else {
                Append(sb, "开启宝箱[ID={}]", createNpcId);
            }
            break;
        // Modes without a case of their own, including the 0 of an unset field, show as unknown.
        default: sb += "未知"; break;
    }
    sb += kLineEnd;
    // A time of 0 means that none was recorded; the source line above stays without a date.
    if (createTime == 0) return;
    // The time of day must be floored away first, because year_month_day is built from whole days.
    // The numbers are not padded, so the fifth of March ends in 3-5.
    const std::chrono::year_month_day date(
        std::chrono::floor<std::chrono::days>(ServerTime::ConvertToLocalTime(createTime)));
    Append(sb, "时间:{}-{}-{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
           static_cast<unsigned>(date.day()));
    sb += kLineEnd;
}

void ItemPopupTextBuilder::BuildAppendItemTimeLimit(std::string& sb, const ItemTmpl& tmpl, std::int32_t timeStart) {
    // Both a start and a positive limit are needed; a template with time_limit 0 never expires and
    // gets no line.
    if (timeStart == 0 || tmpl.time_limit <= 0) return;
    // The limit counts seconds from the start: 86400 ends one day after it.
    AppendValidUntil(sb, timeStart, std::chrono::seconds(tmpl.time_limit));
}

// Writes the totals with their extras in brackets: a low of 5 with 2 extra and a high of 9 with
// none read 7(+2)-9. The name must bring its own colon, as those in kAttrPairs do, whereas the
// overload below adds one.
void ItemPopupTextBuilder::AppendAttrString(std::string& sb, std::string_view attrName, std::int32_t minValue,
                                            std::int32_t minExtra, std::int32_t maxValue, std::int32_t maxExtra) {
    sb += attrName;
    // Added in 64 bits, so two large values cannot overflow.
    Append(sb, "{}", std::int64_t{minValue} + minExtra);
    if (minExtra != 0) Append(sb, "{}(+{}){}", kExtraColor, minExtra, kColorEnd);
    Append(sb, "-{}", std::int64_t{maxValue} + maxExtra);
    if (maxExtra != 0) Append(sb, "{}(+{}){}", kExtraColor, maxExtra, kColorEnd);
    sb += kLineEnd;
}

void ItemPopupTextBuilder::AppendAttrString(std::string& sb, std::int32_t attType, std::int32_t value,
                                            std::int32_t extra) {
    const std::int64_t total = std::int64_t{value} + extra;
    if (IsShownPercent(attType)) {
        // Added before the division, so hundredths are not lost twice: 150 with 150 extra gives
        // 300 / 100 = 3%. The bracket divides the extra alone and shows +1%.
        Append(sb, "{}:{}%", AttrName(attType), total / kPercentScale);
        if (extra != 0) Append(sb, "{}(+{}%){}", kExtraColor, extra / kPercentScale, kColorEnd);
    } else {
        Append(sb, "{}:{}", AttrName(attType), total);
        if (extra != 0) Append(sb, "{}(+{}){}", kExtraColor, extra, kColorEnd);
    }
    sb += kLineEnd;
}

// For a pair that the base list lacks: the whole line takes the extra colour, and the values stand
// alone without brackets.
void ItemPopupTextBuilder::AppendExtraAttrString(std::string& sb, std::string_view attrName, std::int32_t minExtra,
                                                 std::int32_t maxExtra) {
    Append(sb, "{}{}{}-{}{}", kExtraColor, attrName, minExtra, maxExtra, kColorEnd);
    sb += kLineEnd;
}

// The last entry of the type wins, where FindEquipBestAttrValue adds them all up. A result of 0
// means either no entry or a value of 0, and callers treat the two alike.
std::int32_t ItemPopupTextBuilder::FindEquipAttitionalAttValue(Attrs list, std::int32_t attType) {
    std::int32_t value = 0;
    for (const nolt::tagRoleAttEffect& effect : list) {
        if (effect.eRoleAtt == attType) value = effect.nValue;
    }
    return value;
}

std::int32_t ItemPopupTextBuilder::FindEquipBestAttrValue(Attrs bestAttr, std::int32_t attType) {
    std::int64_t sum = 0;
    for (const nolt::tagRoleAttEffect& effect : bestAttr) {
        // Values at or above the limit are left out of the sum: 30, 20 and 1,000,000 for one type
        // give 50.
        if (effect.eRoleAtt == attType && effect.nValue < kBestAttrValueLimit) sum += effect.nValue;
    }
    return Saturate(sum);
}

// The extra of one attribute is its special values plus what the upgrade adds: 50 from the list
// and 15 from the cultivate row give 65. Without an upgrade row, or without its cultivate row, the
// special values stand alone.
std::int32_t ItemPopupTextBuilder::FindEquipExtraAttr(const WeaponUpgrade* levupTmpl, std::int32_t attType,
                                                      Attrs bestAttr) {
    std::int64_t extra = FindEquipBestAttrValue(bestAttr, attType);
    if (levupTmpl) {
        if (const auto* cultivate = data::config::CultivateAttribute::Find(levupTmpl->valeGroupId)) {
            extra += cultivate->ValueOf(attType);
        }
    }
    // Clamped a second time, as two parts that each fit into 32 bits can exceed them together.
    return Saturate(extra);
}

}  // namespace game
