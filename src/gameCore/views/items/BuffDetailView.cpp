/*
 * Takes a snapshot of the player's buffs and shows it as a list in a box. Show opens the box and
 * calls RefreshUI, which turns the cached buffs into rows through From and hands them to the list.
 * FitHeight then sizes the panel one frame later. The times are finished texts, so they stand
 * still until RefreshUI runs again.
 */
#include "gameCore/views/items/BuffDetailView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/scene/Scheduler.h"
#include "gameBase/CTools.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameBuffData.h"
#include "gameCore/views/items/BuffDetailListPanel.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {

DAVO_COMPONENT(BuffDetailView, GameConfirmBox);

namespace {

constexpr std::size_t kTextCapacity = 64;
constexpr std::int32_t kSecondsPerDay = 86400;
constexpr std::int32_t kSecondsPerHour = 3600;
constexpr std::int32_t kSecondsPerMinute = 60;
/// Below the last row.
constexpr float kBottomSpace = 10;

}  // namespace

std::string BuffDetailView::RemainingText(std::int32_t totalTime, std::int32_t secondsLeft) {
    if (totalTime <= 0) return "永久";
    // A buff whose end has passed waits for the server to take it away.
    const std::int32_t left = std::max(secondsLeft, 0);
    auto builder = sulo::StringBuilderCache::Acquire(kTextCapacity);
    std::string& text = *builder;
    const auto appendPart = [&text](std::int32_t amount, std::string_view unit) {
        if (amount <= 0) return;
        gamebase::Util::CTools::AppendInt(text, amount);
        text += unit;
    };
    // Each remainder takes off the larger units first: 90061 seconds read 1天1小时1分钟1秒. Parts of 0
    // are left out, so 3605 reads 1小时5秒.
    appendPart(left / kSecondsPerDay, "天");
    appendPart(left % kSecondsPerDay / kSecondsPerHour, "小时");
    appendPart(left % kSecondsPerHour / kSecondsPerMinute, "分钟");
    // Written even at 0, so that a buff that has run out reads 0秒 and not an empty text.
    gamebase::Util::CTools::AppendInt(text, left % kSecondsPerMinute);
    text += "秒";
    return sulo::StringBuilderCache::GetAndRelease(std::move(builder));
}

BuffDetailView::ShowBuffData BuffDetailView::From(const GameBuffData& buff, float secondsLeft) {
    auto builder = sulo::StringBuilderCache::Acquire(kTextCapacity);
    std::string& text = *builder;
    if (buff.tmpl) text += buff.tmpl->lookTest;
    text += "\n<color=green>剩余时间:</color>";
    // RemainingText acquires a second builder while this one is still held. Fractions are cut off,
    // so 59.9 seconds show as 59秒.
    text += RemainingText(buff.totalTime, static_cast<std::int32_t>(std::trunc(std::max(secondsLeft, 0.0F))));
    return ShowBuffData{.icon = buff.tmpl ? buff.tmpl->icon : 0,
                        .desc = sulo::StringBuilderCache::GetAndRelease(std::move(builder)),
                        .stack = buff.stack};
}

void BuffDetailView::Show() {
    Open();
    RefreshUI();
}

void BuffDetailView::RefreshUI() {
    buffDataList.clear();
    const double now = engine::Clock::RealTime();
    if (const DataCache::BuffList* buffs = DataCache::Instance().buffList()) {
        for (const auto& buff : *buffs) {
            // A buff without a template or with icon 0 gets no row, though it stays in the cache.
            if (buff && buff->tmpl && buff->tmpl->icon != 0) buffDataList.push_back(From(*buff, buff->TimeLeft(now)));
        }
    }
    if (buffDetailList) buffDetailList->SetItems(buffDataList);
    engine::StartRoutine(this, FitHeight());
}

engine::Routine BuffDetailView::FitHeight() {
    // By the next frame the box has its width, which the rows' heights depend on.
    co_await engine::NextFrame();
    if (!popupPanel || !buffDetailList) co_return;
    // The rows are read after the wait, so a refresh in between is measured with its new rows. At
    // the default maximum, rows of 120 give a panel of 130, and rows above 390 leave it at 400.
    const float height = std::min(MaxViewHeight, buffDetailList->RowsHeight(buffDataList) + kBottomSpace);
    popupPanel->SetHeight(height);
}

void BuffDetailView::OnClick(const engine::PointerEvent& /*event*/) {
    Close();
}

}  // namespace game
