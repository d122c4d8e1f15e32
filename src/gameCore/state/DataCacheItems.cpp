/*
 * Keeps the role's item containers in step with the server's messages and tells the listeners and
 * the script what changed. The init message builds the containers, and later messages find a slot
 * by index or an item by serial, change its grid, then raise OnItemChanged or
 * OnItemContainerUpdated. An item also carries its own container type and index, so code that
 * moves one has to update both along with the grid. A container that cannot shrink yet because of
 * items in its upper slots is noted in pendingItemContainerSizes and cut after moves, removals and
 * reorders.
 */
#include <algorithm>
#include <ranges>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/role/InitState.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

using data::config::ItemTmpl;
using engine::Log;

// The placeholders are the count, the colour of the quality and the item's name, in the order
// ShowCountGain passes them.
constexpr std::string_view kGainCountRecord = "你获得了<color=#00F000>{0}</color>个<color={1}>[{2}]";
constexpr std::string_view kGainEquipRecord = "你获得了<color={0}>[{1}]";
constexpr std::string_view kWearWarningKey = "E_Client_413";
constexpr std::uint8_t kSystemChannel = 8;

std::string_view QualityColor(const ItemTmpl& tmpl) {
    // A quality without a colour of its own falls back to the first colour, so the format always
    // gets a value.
    return Constants::TryGetItemQualityColorStr(tmpl.quality).value_or(Constants::ItemQualityColors_Str[0]);
}

/// A gain in the message log, with the item's sound.
void ShowGain(const ItemTmpl& tmpl, const std::string& text) {
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->ShowRecord(text, false);
    // Without a world there is nothing to play on.
    if (!tmpl.acquireSound.empty() && engine::World::TryInstance()) {
        GameAudioManager::Instance().PlayUIAudio(tmpl.acquireSound);
    }
}

void ShowCountGain(const ItemTmpl& tmpl, std::int32_t count) {
    ShowGain(tmpl, sulo::Format(kGainCountRecord, count, QualityColor(tmpl), tmpl.name));
}

void RefreshBagFull(std::int32_t conType) {
    if (conType != Constants::EICT_Bag) return;
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->RefreshShowBagFull();
}

// What the script hears of the items.

void ScriptItemNumChanged(std::int32_t conType, std::int64_t itemId, std::int32_t itemTmplId, std::int32_t itemNum) {
    // The bag-full display is brought up to date before the script runs, here and in
    // ScriptItemNewAdded.
    RefreshBagFull(conType);
    HotFix::InvokeMain("OnItemNumChanged", conType, itemId, itemTmplId, itemNum);
}

void ScriptItemNewAdded(std::int32_t conType, std::int64_t itemId, std::int32_t itemTmplId, std::int32_t itemNum) {
    RefreshBagFull(conType);
    HotFix::InvokeMain("OnItemNewAdded", conType, itemId, itemTmplId, itemNum);
}

void ScriptItemPositionChanged(std::int32_t conType, std::int64_t itemId, std::int32_t itemTmplId,
                               std::int32_t toConType) {
    HotFix::InvokeMain("OnItemPositionChangeExtend", conType, itemId, itemTmplId, toConType);
}

bool IsIndexIn(const DataCache::ItemContainer& container, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < container.size();
}

/// One past the highest slot that holds an item; 0 when none does.
std::size_t OccupiedEnd(const DataCache::ItemContainer& container) {
    const auto fromTheTop = std::views::reverse(container);
    const auto filled = std::ranges::find_if(fromTheTop, [](const auto& grid) { return !grid->IsEmpty(); });
    // The distance runs from the found slot down to the bottom, which gives its index plus one:
    // with the highest item in slot 6 the result is 7.
    return static_cast<std::size_t>(std::ranges::distance(filled, fromTheTop.end()));
}

DataCache::ItemContainer MakeContainer(std::int32_t size) {
    DataCache::ItemContainer container;
    // A negative size would turn into a huge unsigned number in the cast, so it is raised to 0
    // first; the loop then adds nothing and the container is empty.
    container.reserve(static_cast<std::size_t>(std::max(size, 0)));
    // Each grid is given its position as index, and the rest of the code relies on gridIndex()
    // matching the place in the container.
    for (std::int32_t index = 0; index < size; ++index) container.push_back(std::make_shared<GameItemGrid>(index));
    return container;
}

/// The highest slot for which `match` holds, or null.
template <class Match>
std::shared_ptr<GameItemGrid> FindLast(const DataCache::ItemContainer* container, Match match) {
    if (!container) return nullptr;
    for (const auto& grid : std::views::reverse(*container)) {
        if (!grid->IsEmpty() && match(*grid)) return grid;
    }
    return nullptr;
}

}  // namespace

// Asks only while there are no containers. Calls made before the answer arrives each send another
// request.
void DataCache::TryRequestPlayerRoleItemsData() {
    if (itemContainers) return;
    nolt::NET_SIC_get_role_init_state request;
    request.eType = nolt::NET_SIC_get_role_init_state::ERIT_Item;
    NetManager::Send(request);
}

// Builds fresh containers first, then fills them, so a second init message replaces the whole
// state. An item with a bad container type or index is logged and skipped while the others still
// load. Listeners get one event for the full load instead of one per slot, and it comes after the
// last item is placed.
void DataCache::InitPlayerRoleItemsData(nolt::NET_SIS_get_role_init_state_item data) {
    mCurrentRoleWeight = data.n16EquipWeight;
    mCurrentBagWeight = data.n16BagWeight;
    InitAllItemContainers(data);
    auto& containers = *itemContainers;
    const auto place = [&containers](const nolt::tagItem& item) -> GameItemGrid* {
        if (item.eConType < 0 || static_cast<std::size_t>(item.eConType) >= containers.size()) {
            Log::Error("容器类型[{0}]错误,初始化失败!", item.eConType);
            return nullptr;
        }
        auto& container = containers[static_cast<std::size_t>(item.eConType)];
        if (!IsIndexIn(container, item.n16Index)) {
            Log::Error("道具位置[{0}]超出容器[{1}]范围[{2}]!", item.n16Index, item.eConType, container.size());
            return nullptr;
        }
        return container[static_cast<std::size_t>(item.n16Index)].get();
    };
    for (auto& item : data.byData) {
        if (GameItemGrid* grid = place(item)) grid->Init(item);
    }
    for (auto& equip : data.byEquip) {
        if (GameItemGrid* grid = place(equip.sItem)) grid->Init(equip.sItem, equip.equipSpec);
    }
    OnItemsDataInited();
    RefreshBagFull(Constants::EICT_Bag);
}

void DataCache::InitAllItemContainers(const nolt::NET_SIS_get_role_init_state_item& data) {
    const auto& sizes = GAMECFG::Instance().defaultItemContainerSize;
    std::vector<ItemContainer> containers;
    containers.reserve(sizes.size());
    for (std::size_t type = 0; type < sizes.size(); ++type) {
        // The configuration gives the size of each container, but the bag and the role's warehouse
        // can grow, so their sizes come from the message.
        std::int32_t size = sizes[type];
        if (type == Constants::EICT_Bag) size = data.n16SzBag;
        if (type == Constants::EICT_RoleWare) size = data.n16SzRoleWare;
        containers.push_back(MakeContainer(size));
    }
    itemContainers = std::move(containers);
    // Shrinks still waiting were meant for the old containers and must not cut the new ones.
    pendingItemContainerSizes.clear();
}

// Null stands for containers not yet received as well as for a type out of range. The pointer
// leads into the vector itself, so it must not be kept across a new init message.
const DataCache::ItemContainer* DataCache::GetItemsContainer(std::int32_t containerType) const {
    if (!itemContainers || containerType < 0) return nullptr;
    const auto type = static_cast<std::size_t>(containerType);
    return type < itemContainers->size() ? &(*itemContainers)[type] : nullptr;
}

DataCache::ItemContainer* DataCache::FindContainer(std::int32_t conType) {
    // Dropping the const is allowed because this overload runs on a non-const DataCache; the range
    // checks stay in one place.
    return const_cast<ItemContainer*>(std::as_const(*this).GetItemsContainer(conType));
}

// A bad type and a bad index both give null, so callers can pass on a message's numbers and check
// once.
std::shared_ptr<GameItemGrid> DataCache::GridAt(std::int32_t conType, std::int32_t index) const {
    const ItemContainer* container = GetItemsContainer(conType);
    if (!container || !IsIndexIn(*container, index)) return nullptr;
    return (*container)[static_cast<std::size_t>(index)];
}

// The first number counts the empty slots and the second all of them: 40 slots with 12 items give
// {28, 40}.
engine::IVec2 DataCache::GetItemsContainerSpaceInfo(std::int32_t containerType) const {
    const ItemContainer* container = GetItemsContainer(containerType);
    if (!container) return {0, 0};
    const auto empty = std::ranges::count_if(*container, [](const auto& grid) { return grid->IsEmpty(); });
    return {static_cast<std::int32_t>(empty), static_cast<std::int32_t>(container->size())};
}

std::int32_t DataCache::GetCurrentItemsContainerSpace(std::int32_t containerType) const {
    return GetItemsContainerSpaceInfo(containerType).x;
}

std::int32_t DataCache::GetMaxItemsContainerSpace(std::int32_t containerType) const {
    return GetItemsContainerSpaceInfo(containerType).y;
}

void DataCache::ChangeItemContainerCapacity(std::int32_t conType, std::int32_t containerSize) {
    ItemContainer* container = FindContainer(conType);
    if (!container || containerSize < 0) return;
    const auto size = static_cast<std::size_t>(containerSize);
    // The newest size wins, so a shrink still waiting from an earlier message is dropped even when
    // this one grows the container.
    pendingItemContainerSizes.erase(conType);
    const std::size_t occupied = OccupiedEnd(*container);
    if (occupied > size) {
        Log::Warning("The container {0} shrinks to {1} slots while items stand up to slot {2}: they stay until they go",
                     conType, size, occupied - 1);
        pendingItemContainerSizes.insert_or_assign(conType, size);
    }
    // Takes the container as near to the wanted size as its items allow. With 30 slots, an item in
    // slot 24 and a new size of 20, it is cut to 25 and 20 is left pending.
    ResizeItemContainer(conType, std::max(size, occupied));
}

// Cutting drops the upper grids with whatever they hold, so callers must pass a size no lower than
// OccupiedEnd. An unchanged size raises no event.
void DataCache::ResizeItemContainer(std::int32_t conType, std::size_t size) {
    ItemContainer* container = FindContainer(conType);
    if (!container || container->size() == size) return;
    if (size < container->size()) {
        container->resize(size);
    } else {
        for (std::size_t index = container->size(); index < size; ++index) {
            container->push_back(std::make_shared<GameItemGrid>(static_cast<std::int32_t>(index)));
        }
    }
    OnItemContainerUpdated(conType);
}

// Carries on the shrinks that ChangeItemContainerCapacity had to put off. With 20 pending, a
// highest item in slot 22 cuts the container to 23 and keeps the entry; once the highest is in
// slot 19 or lower, it is cut to 20 and the entry goes.
void DataCache::ShrinkPendingItemContainers() {
    if (pendingItemContainerSizes.empty()) return;
    // A listener may change the sizes again.
    const auto pending = pendingItemContainerSizes;
    for (const auto& [conType, size] : pending) {
        const ItemContainer* container = GetItemsContainer(conType);
        const std::size_t occupied = container ? OccupiedEnd(*container) : 0;
        // The entry goes before the resize, because the resize calls listeners and they should
        // find the pending sizes already settled.
        if (occupied <= size) pendingItemContainerSizes.erase(conType);
        ResizeItemContainer(conType, std::max(size, occupied));
    }
}

// The message carries the new total, not the difference, so a stack going from 5 to 8 is stored as
// 8 and logged as a gain of 3. A falling number is stored and reported without a log line.
void DataCache::ChangeItemNum(const nolt::NET_SIS_item_add& data) {
    const auto grid = GridAt(data.eConType, data.n16Index);
    if (!grid || grid->IsEmpty()) return;
    nolt::tagItem& item = *grid->item();
    // The old number has to be read before the item is overwritten, as the gain is worked out from
    // it.
    const std::int32_t oldNum = item.n16Num;
    item.n16Num = data.n16Num;
    OnItemChanged(data.eConType, data.n16Index);
    const ItemTmpl* tmpl = grid->tmpl();
    if (tmpl && data.n16Num > oldNum && data.eCreateMode != Constants::kItemAquireModeUnpack) {
        ShowCountGain(*tmpl, data.n16Num - oldNum);
    }
    ScriptItemNumChanged(data.eConType, data.n64_serial, item.dw_data_id, data.n16Num);
}

// The grid is filled before anyone is told, so listeners and the script already find the item in
// its slot. The log line and the use reminder are for the bag alone; an item that comes from
// unpacking skips the log line but may still raise the reminder.
void DataCache::AddNewItem(const nolt::tagItem& item) {
    const auto grid = GridAt(item.eConType, item.n16Index);
    if (!grid) return;
    grid->Init(item);
    OnItemChanged(item.eConType, item.n16Index);
    ScriptItemNewAdded(item.eConType, item.n64_serial, item.dw_data_id, item.n16Num);
    const ItemTmpl* tmpl = grid->tmpl();
    if (item.eConType != Constants::EICT_Bag || !tmpl) return;
    if (item.eCreateMode != Constants::kItemAquireModeUnpack) ShowCountGain(*tmpl, item.n16Num);
    TryRemindUseItem(grid);
}

void DataCache::AddNewEquip(const nolt::tagEquip& equip) {
    const nolt::tagItem& item = equip.sItem;
    const auto grid = GridAt(item.eConType, item.n16Index);
    if (!grid) return;
    grid->Init(equip);
    OnItemChanged(item.eConType, item.n16Index);
    ScriptItemNewAdded(item.eConType, item.n64_serial, item.dw_data_id, item.n16Num);
    const ItemTmpl* tmpl = grid->tmpl();
    if (item.eConType != Constants::EICT_Bag || !tmpl) return;
    // An equip is logged by name without a count, and the create mode is not consulted here.
    ShowGain(*tmpl, sulo::Format(kGainEquipRecord, QualityColor(*tmpl), tmpl->name));
    TryRemindUseItem(grid);
}

// The grid must not be null. The window is handed the shared grid itself, not the item alone.
void DataCache::TryRemindUseItem(const std::shared_ptr<GameItemGrid>& grid) const {
    if (!IsNeedRemindUseItem(*grid)) return;
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->ShowUseItemRemind(grid);
}

// The update names the item by serial only, so all containers are searched and the one found
// decides whether the item is worn.
void DataCache::ChangeItem(const nolt::NET_S2C_update_item_info& data) {
    std::int32_t conType = -1;
    const auto grid = FindItemInAllContainers(data.sInfo.n64Serial, conType);
    if (!grid) return;
    // The durability is read before and after the update, since a warning needs a change; other
    // updates to a worn-out item stay silent.
    const auto before = grid->curDurability();
    grid->UpdateItem(data.sInfo);
    const auto after = grid->curDurability();
    const ItemTmpl* tmpl = grid->tmpl();
    const auto most = grid->maxDurability().value_or(0);
    // Requiring a maximum above 0 keeps the division valid. With a limit of 0.1 and a maximum of
    // 50, a change to 4 gives 0.08 and warns, while a change to 10 gives 0.2 and does not.
    if (before != after && after && most > 0 && tmpl && conType == Constants::EICT_Equip && tmpl->WarnsOfWear() &&
        static_cast<float>(*after) / static_cast<float>(most) < GAMECFG::Instance().durabilityRemind) {
        if (GameWorldUI* ui = GameWorldUI::Installed()) {
            ui->AddChatItem(StringConfig::GetFormatValue(kWearWarningKey, tmpl->name), kSystemChannel);
        }
    }
    OnItemChanged(conType, grid->gridIndex());
}

void DataCache::ChangeEquip(const nolt::NET_SIS_equip_change& data) {
    std::int32_t conType = -1;
    const auto grid = FindItemInAllContainers(data.n64_serial, conType);
    if (!grid) return;
    grid->UpdateEquip(data.equipSpec);
    OnItemChanged(conType, grid->gridIndex());
}

// A slot that is both source and destination is marked once, so its listeners hear of it once. A
// move marks at most four slots, which keeps the linear search cheap.
void DataCache::MarkRefreshGrid(std::int32_t conType, std::int32_t index) {
    const std::pair mark{conType, index};
    if (std::ranges::find(refreshGridsTemp, mark) == refreshGridsTemp.end()) refreshGridsTemp.push_back(mark);
}

// Checks all destinations, takes both items out, then puts them in; this order lets two items swap
// slots without one overwriting the other. A number below 1 means the item is used up and gets no
// destination. In a split, a stack of 10 in slot 2 can go on as 6 in slot 2 and a new 4 in slot 5
// under the second serial. The result holds the template ids of the items taken out, or nothing if
// the move was refused.
std::optional<DataCache::MovedTmplIds> DataCache::MoveItems(const ItemMove& first, const ItemMove& second,
                                                            bool isSplit) {
    const auto firstSource = FindItem(first.srcType, first.serial);
    auto secondSource = FindItem(second.srcType, second.serial);
    // When both serials lead to the same grid, it is emptied once, as the first move.
    if (secondSource == firstSource) secondSource = nullptr;
    // A split creates a stack only when the second serial is not found; if it already exists, both
    // are moved as ordinary items.
    const bool makesStack = isSplit && firstSource && !secondSource;
    // Emptying a source before its item has a place to go would lose the item.
    const auto hasPlace = [this](const ItemMove& move) { return move.num < 1 || GridAt(move.dstType, move.dstIndex); };
    if ((firstSource && !hasPlace(first)) || (secondSource && !hasPlace(second)) ||
        (makesStack && !GridAt(second.dstType, second.dstIndex))) {
        Log::Error("The items {0} and {1} have no slots to go to: {2}/{3} and {4}/{5}", first.serial, second.serial,
                   first.dstType, first.dstIndex, second.dstType, second.dstIndex);
        return std::nullopt;
    }

    refreshGridsTemp.clear();
    const auto takeOut = [this](const std::shared_ptr<GameItemGrid>& source, const ItemMove& move) {
        if (!source) return GameItemGrid::Content{};
        MarkRefreshGrid(move.srcType, source->gridIndex());
        return source->Take();
    };
    GameItemGrid::Content firstContent = takeOut(firstSource, first);
    GameItemGrid::Content secondContent = takeOut(secondSource, second);
    const auto tmplIdOf = [](const GameItemGrid::Content& content) {
        return content.item ? std::optional(content.item->dw_data_id) : std::nullopt;
    };
    const MovedTmplIds tmplIds{tmplIdOf(firstContent), tmplIdOf(secondContent)};
    const auto putIn = [this](GameItemGrid::Content& content, const ItemMove& move) {
        // The item's own type, index and number follow the move; GetSortedItemsContainer reads
        // that index later. The content must hold an item, which is so because FindItem does not
        // return empty grids.
        content.item->eConType = move.dstType;
        content.item->n16Index = move.dstIndex;
        content.item->n16Num = move.num;
        const auto destination = GridAt(move.dstType, move.dstIndex);
        if (move.num >= 1) destination->Init(content);
        if (destination) MarkRefreshGrid(move.dstType, move.dstIndex);
    };
    std::optional<GameItemGrid::Content> newStack;
    if (firstSource) {
        // The new stack is built from the source's item and template, then gets its own serial,
        // place and number below.
        if (makesStack) newStack = GameItemGrid::Content{firstContent.item, std::nullopt, firstContent.tmpl};
        putIn(firstContent, first);
    }
    if (secondSource) {
        putIn(secondContent, second);
    } else if (newStack) {
        newStack->item->n64_serial = second.serial;
        putIn(*newStack, second);
    }
    // Events go out only after both items are placed, so no listener sees a swap half done.
    for (const auto& [conType, index] : refreshGridsTemp) OnItemChanged(conType, index);
    // Moving an item out of an upper slot may be what a pending shrink was waiting for.
    ShrinkPendingItemContainers();
    return tmplIds;
}

// Moves between containers, and never splits: without a second item only the first is moved. The
// script hears of each item that was found, under the template id read by MoveItems, since the
// source slots no longer show it.
void DataCache::ChangeItemPosition(const nolt::NET_SIS_item_position_change_extend& data) {
    if (!itemContainers) return;
    const ItemMove first{data.eConTypeSrc1, data.n64Serial1, data.eConTypeDst1, data.n16PosDst1, data.n16Num1};
    const ItemMove second{data.eConTypeSrc2, data.n64Serial2, data.eConTypeDst2, data.n16PosDst2, data.n16Num2};
    const auto moved = MoveItems(first, second, false);
    if (!moved) return;
    if (moved->first) ScriptItemPositionChanged(data.eConTypeSrc1, data.n64Serial1, *moved->first, data.eConTypeDst1);
    if (moved->second) {
        ScriptItemPositionChanged(data.eConTypeSrc2, data.n64Serial2, *moved->second, data.eConTypeDst2);
    }
}

// Both moves stay inside one container. With bCreateItem at 1 the second serial names a stack to
// be created, and unlike the other overload this one does not call the script's position handler.
void DataCache::ChangeItemPosition(const nolt::NET_SIS_item_position_change& data) {
    if (!itemContainers) return;
    const std::int32_t conType = data.eConType;
    MoveItems({conType, data.n64Serial1, conType, data.n16PosDst1, data.n16Num1},
              {conType, data.n64Serial2, conType, data.n16PosDst2, data.n16Num2}, data.bCreateItem == 1);
}

// The message's number is what remains, not what was taken: 0 empties the slot, while a 3 leaves 3
// in a stack or sets nUseTimes to 3 on an item with several uses. An unknown container, a bad
// index or a serial that differs from the slot's is logged and changes nothing.
void DataCache::RemoveItem(const nolt::NET_SIS_item_remove& data) {
    const auto debugText = [&data] {
        return sulo::Format(" [{0}/{1}] {2}x{3}", data.eConType, data.n16Index, data.n64_serial, data.n16Num);
    };
    const ItemContainer* container = GetItemsContainer(data.eConType);
    if (!container) {
        Log::Error("删除错误! 未找到物品容器!{0}", debugText());
        return;
    }
    if (!IsIndexIn(*container, data.n16Index)) {
        Log::Error("删除错误! 索引下标越界!{0}", debugText());
        return;
    }
    GameItemGrid& grid = *(*container)[static_cast<std::size_t>(data.n16Index)];
    // The serial must match as well, so that a message about an item that has left the slot does
    // not remove its successor.
    if (grid.IsEmpty() || grid.Serial() != data.n64_serial) {
        Log::Warning("删除错误! 未找到物品{0}", debugText());
        return;
    }
    // The template id goes to the script after the slot may have been emptied.
    const std::int32_t tmplId = grid.TmplId();
    const ItemTmpl* tmpl = grid.tmpl();
    if (data.n16Num == 0) {
        grid.Clear();
    } else if (tmpl && tmpl->stack_number > 1) {
        grid.item()->n16Num = data.n16Num;
    } else if (tmpl && tmpl->use_times > 1) {
        grid.item()->nUseTimes = data.n16Num;
    }
    OnItemChanged(data.eConType, data.n16Index);
    ScriptItemNumChanged(data.eConType, data.n64_serial, tmplId, data.n16Num);
    ShrinkPendingItemContainers();
}

// Returns the current slots in sorted order without moving anything. If slot 5 holds the item that
// sorts before the one in slot 2, the result is {5, 2}, which ReorderItemsContainer takes as its
// order.
std::vector<std::int16_t> DataCache::GetSortedItemsContainer(std::int32_t containerType) const {
    std::vector<std::shared_ptr<GameItemGrid>> filled;
    if (const ItemContainer* container = GetItemsContainer(containerType)) {
        for (const auto& grid : std::views::reverse(*container)) {
            if (!grid->IsEmpty()) filled.push_back(grid);
        }
    }
    // The sort is stable and the slots were collected from the top down, so among equal items the
    // one in the higher slot comes first.
    std::ranges::stable_sort(filled, [](const auto& x, const auto& y) { return GameItemGrid::Compare(*x, *y) < 0; });
    std::vector<std::int16_t> order;
    order.reserve(filled.size());
    for (const auto& grid : filled) order.push_back(grid->item()->n16Index);
    return order;
}

// Position n of the order names the slot whose item goes to slot n: {5, 2} brings slot 5 to slot 0
// and slot 2 to slot 1. The order has to name every filled slot, because items in slots left out
// are cleared or overwritten.
bool DataCache::ReorderItemsContainer(std::int32_t containerType, std::span<const std::int16_t> reorderIndex) {
    ItemContainer* container = FindContainer(containerType);
    if (!container) return false;
    // The whole order is checked before anything moves, so a refused order leaves the container as
    // it was. A slot named twice is refused because its item can be taken only once.
    std::vector<bool> isNamed(container->size(), false);
    for (const std::int16_t index : reorderIndex) {
        if (!IsIndexIn(*container, index)) return false;
        const auto slot = static_cast<std::size_t>(index);
        if (isNamed[slot]) return false;
        isNamed[slot] = true;
    }
    // All named items are taken out before the first is put back; otherwise filling slot 0 could
    // overwrite an item still waiting to move.
    std::vector<GameItemGrid::Content> taken;
    taken.reserve(reorderIndex.size());
    for (const std::int16_t index : reorderIndex)
        taken.push_back((*container)[static_cast<std::size_t>(index)]->Take());
    for (std::size_t slot = 0; slot < container->size(); ++slot) {
        GameItemGrid& grid = *(*container)[slot];
        // Beyond the order, and where the order names a slot that was empty, the slot stays empty.
        if (slot >= taken.size() || !taken[slot].item) {
            grid.Clear();
            continue;
        }
        taken[slot].item->n16Index = static_cast<std::int16_t>(slot);
        grid.Init(taken[slot]);
    }
    // One event for the container replaces one per slot. The shrink follows because packing the
    // items together often frees the upper slots.
    OnItemContainerUpdated(containerType);
    ShrinkPendingItemContainers();
    return true;
}

std::int32_t DataCache::FindItemIndex(std::int32_t conType, std::int64_t n64_serial) const {
    const auto grid = FindItem(conType, n64_serial);
    return grid ? grid->gridIndex() : -1;
}

std::shared_ptr<GameItemGrid> DataCache::FindItem(std::int32_t conType, std::int64_t n64_serial) const {
    return FindLast(GetItemsContainer(conType),
                    [n64_serial](const GameItemGrid& grid) { return grid.Serial() == n64_serial; });
}

std::shared_ptr<GameItemGrid> DataCache::FindItemInAllContainers(std::int64_t n64_serial,
                                                                 std::int32_t& containerType) const {
    // The type is reset first, so a failed search leaves -1 in the caller's variable.
    containerType = -1;
    if (!itemContainers) return nullptr;
    for (auto type = static_cast<std::int32_t>(itemContainers->size()) - 1; type >= 0; --type) {
        if (auto grid = FindItem(type, n64_serial)) {
            containerType = type;
            return grid;
        }
    }
    return nullptr;
}

// Searches from the bottom, unlike the item lookups, so new items would fill the lowest free slot.
std::shared_ptr<GameItemGrid> DataCache::FindEmptyItemGrid(std::int32_t conType) const {
    const ItemContainer* container = GetItemsContainer(conType);
    if (!container) return nullptr;
    const auto grid = std::ranges::find_if(*container, [](const auto& slot) { return slot->IsEmpty(); });
    return grid == container->end() ? nullptr : *grid;
}

std::shared_ptr<GameItemGrid> DataCache::FindItemByTmplId(std::int32_t conType, std::int32_t tmplId) const {
    return FindLast(GetItemsContainer(conType), [tmplId](const GameItemGrid& grid) { return grid.TmplId() == tmplId; });
}

std::shared_ptr<GameItemGrid> DataCache::FindSkillConsumeItemInBag(std::int32_t skillConsumeType) const {
    return FindLast(GetItemsContainer(Constants::EICT_Bag), [skillConsumeType](const GameItemGrid& grid) {
        // An item without its template has no consume type to compare and is passed over.
        return grid.tmpl() && grid.tmpl()->skillConsumeType == skillConsumeType;
    });
}

void DataCache::OnItemsDataInited() {
    itemListeners.ForEach([](ItemListener& listener) { listener.OnItemsDataInited(); });
}

void DataCache::OnItemContainerUpdated(std::int32_t conType) {
    itemListeners.ForEach([conType](ItemListener& listener) { listener.OnItemContainerUpdated(conType); });
}

void DataCache::OnItemChanged(std::int32_t conType, std::int32_t itemPos) {
    itemListeners.ForEach([conType, itemPos](ItemListener& listener) { listener.OnItemChanged(conType, itemPos); });
}

void DataCache::OnBagWeightChanged() {
    itemListeners.ForEach([](ItemListener& listener) { listener.OnBagWeightChanged(); });
}

}  // namespace game
