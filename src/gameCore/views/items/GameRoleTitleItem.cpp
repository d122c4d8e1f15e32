#include "gameCore/views/items/GameRoleTitleItem.h"

#include <chrono>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameBase/CTools.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameConfigs/RoleTitle.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataCache.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {

DAVO_COMPONENT(GameRoleTitleItem, gamebase::ScrollItemsViewItem);

using data::config::RoleTitle;

namespace {

constexpr std::size_t kTextCapacity = 64;

}  // namespace

void GameRoleTitleItem::OnCreated() {
    mSelectShow = GetNode().GetComponent<gamebase::SelectableShow>();
    mView = GetNode().GetComponentInParents<gamebase::ScrollItemsView>();
}

const nolt::title::tagTitleData* GameRoleTitleItem::data() const {
    return ItemSource().Get<nolt::title::tagTitleData>();
}

void GameRoleTitleItem::OnItemSourceChanged() {
    RefreshUI();
}

void GameRoleTitleItem::ShowSelect(bool isSelected) {
    if (mSelectShow) mSelectShow->SetSelected(isSelected);
}

void GameRoleTitleItem::RefreshUI() {
    isRefreshing = true;
    if (const auto* title = data()) {
        const RoleTitle* row = RoleTitle::Find(title->dwTitleID);
        if (row && titleName) titleName->SetText(row->ListName());
        const DataCache& model = DataCache::Instance();
        const std::int32_t id = title->dwTitleID;
        const bool worn =
            id == model.playerTittleId0() || id == model.playerTittleId1() || id == model.playerTittleId2();
        if (titleEnable && titleEnable->IsOn() != worn) titleEnable->SetOn(worn);
    }
    isRefreshing = false;
}

void GameRoleTitleItem::OnEnableUseChanged(bool isOn) {
    if (isRefreshing) return;
    if (const auto* title = data()) DataCache::Instance().RequestUseTitle(title->dwTitleID, isOn);
}

std::string GameRoleTitleItem::TooltipText(const RoleTitle& title, std::int32_t gainedAt) {
    auto builder = sulo::StringBuilderCache::Acquire(kTextCapacity);
    std::string& text = *builder;
    text += title.dec;
    text += '\n';
    if (title.IsPermanent()) {
        text += "<color=#00e600>有效期:永久";
    } else {
        using namespace std::chrono;
        const auto end = ServerTime::ConvertToLocalTime(gainedAt) + hours(title.timeLimit);
        const auto day = floor<days>(end);
        const year_month_day date{day};
        const hh_mm_ss clock{floor<minutes>(end - day)};
        text += "<color=#e60000>有效期至";
        gamebase::Util::CTools::AppendInt(text, static_cast<std::int32_t>(static_cast<unsigned>(date.month())));
        text += "月";
        gamebase::Util::CTools::AppendInt(text, static_cast<std::int32_t>(static_cast<unsigned>(date.day())));
        text += "日";
        gamebase::Util::CTools::AppendInt(text, static_cast<std::int32_t>(clock.hours().count()));
        text += ":";
        gamebase::Util::CTools::AppendInt(text, static_cast<std::int32_t>(clock.minutes().count()));
    }
    return sulo::StringBuilderCache::GetAndRelease(std::move(builder));
}

void GameRoleTitleItem::OnClick(const engine::PointerEvent& /*event*/) {
    // The tooltip comes with the shared text popup.
    if (mView) mView->SetSelectedIndex(ItemIndex());
}

}  // namespace game
