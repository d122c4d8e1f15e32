/*
 * Keeps the head panel in step with the role data held in DataCache. The panel registers as a
 * listener when it is created, and each notice it acts on leads to the refresh methods of the
 * parts concerned. Those read the current values back from the cache instead of taking them from
 * the notice, so a refresh can be repeated at will. A part whose widget is not set is skipped. The
 * other way round, a chosen PK mode leaves through NetManager and a tap on the head opens views
 * through GameUI.
 */
#include "gameCore/ui/PlayerHeadPanel.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Markup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/ProgressBarHorizontal.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/BarText.h"
#include "gameCore/ui/GameUI.h"
#include "gameProtocal/combat/PKMode.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {

DAVO_COMPONENT(PlayerHeadPanel, engine::Component);

namespace {

constexpr std::size_t kTextCapacity = 64;
// Large amounts of experience are told in units of ten thousand, and from there of a hundred million.
constexpr std::int64_t kWan = 10000;
constexpr std::int64_t kYi = 100000000;
constexpr float kPerWan = 0.0001F;
constexpr double kPerYi = 0.00000001;
constexpr float kPercent = 100;

/// A number with at most two decimals, and no trailing zeros.
void AppendShort(std::string& text, double value) {
    // Two decimals are always written, so the stripping of zeros stops at the point at the latest:
    // 100.00 becomes "100." and then "100", while 1.50 becomes "1.5". Without the point the zeros
    // of 100 itself would go too.
    std::string digits = fmt::format("{:.2f}", value);
    while (digits.ends_with('0')) digits.pop_back();
    if (digits.ends_with('.')) digits.pop_back();
    text += digits;
}

}  // namespace

void PlayerHeadPanel::OnCreated() {
    DataCache::Instance().AddRoleDataListener(engine::Ref<DataCache::RoleDataListener>(this));
    // The role's record may not be there yet. RefreshUI then does nothing, and OnRoleDataInited
    // fills the panel later, which is why the listener is added in either case.
    RefreshUI();
}

void PlayerHeadPanel::OnDestroyed() {
    DataCache::Instance().RemoveRoleDataListener(this);
}

void PlayerHeadPanel::RefreshUI() {
    if (!DataCache::Instance().PlayerRoleAttData()) return;
    RefreshHeadIcon();
    RefreshNameText();
    RefreshLevelText();
    RefreshHpBar();
    RefreshMpBar();
    RefreshExpBar();
    RefreshPkMode();
}

// A change of the maximum moves the bar as much as a change of the current value, so both lead to
// the same refresh. The new value is not used, as the refresh reads the pair from the cache.
void PlayerHeadPanel::OnRoleAttChanged(std::int32_t attType, std::int32_t /*attValue*/) {
    switch (attType) {
        case Constants::ERA_MaxMP:
        case Constants::ERA_MP: RefreshMpBar(); break;
        case Constants::ERA_MaxHP:
        case Constants::ERA_HP: RefreshHpBar(); break;
        default: break;
    }
}

void PlayerHeadPanel::OnRoleExpChanged() {
    RefreshExpBar();
}

void PlayerHeadPanel::OnRoleLevelChanged() {
    RefreshLevelText();
    // The new level needs another amount of experience.
    RefreshExpBar();
}

void PlayerHeadPanel::OnRoleStateChanged() {
    RefreshPkMode();
}

void PlayerHeadPanel::OnRoleDataInited() {
    RefreshUI();
}

float PlayerHeadPanel::Ratio(std::int64_t value, std::int64_t maximum) {
    // Keeps a missing maximum from dividing by zero. The result is not clamped: 150 of 100 gives
    // 1.5.
    if (maximum <= 0) return 0;
    return static_cast<float>(value) / static_cast<float>(maximum);
}

void PlayerHeadPanel::RefreshHpBar() {
    // Without the bar its text is not written either, even when that label is set. The mana and
    // experience bars follow the same rule.
    if (!hpBar) return;
    const DataCache& cache = DataCache::Instance();
    const std::int32_t hp = cache.GetAttribute(Constants::ERA_HP);
    const std::int32_t maxHp = cache.GetAttribute(Constants::ERA_MaxHP);
    SetHpShowText(hp, maxHp);
    hpBar->SetFillAmount(Ratio(hp, maxHp));
}

void PlayerHeadPanel::RefreshMpBar() {
    if (!mpBar) return;
    const DataCache& cache = DataCache::Instance();
    const std::int32_t mp = cache.GetAttribute(Constants::ERA_MP);
    const std::int32_t maxMp = cache.GetAttribute(Constants::ERA_MaxMP);
    SetMpShowText(mp, maxMp);
    mpBar->SetFillAmount(Ratio(mp, maxMp));
}

void PlayerHeadPanel::RefreshExpBar() {
    if (!expBar) return;
    const DataCache& cache = DataCache::Instance();
    const auto* record = cache.PlayerRoleAttData();
    // This can be called before the record has come, and then counts as no experience gained.
    const std::int64_t cur = record ? record->nCurLevelExp : 0;
    const std::int64_t max = UpLevelExp::GetUpLevelExp(cache.playerRoleLevel());
    // The bar and the text share this one ratio, so the percentage told is the share that the bar
    // is given.
    const float p = Ratio(cur, max);
    expBar->SetFillAmount(p);
    SetExpShowText(cur, max, p);
}

void PlayerHeadPanel::SetHpShowText(std::int32_t hp, std::int32_t maxHp) {
    ShowBarText(hpBarTextInfo, hp, maxHp);
}

void PlayerHeadPanel::SetMpShowText(std::int32_t mp, std::int32_t maxMp) {
    ShowBarText(mpBarTextInfo, mp, maxMp);
}

// The maximum alone picks the unit, so both amounts are told in the same one: 12345 of 50000
// becomes 1.23万/5万, and 20 of 50000 becomes 0万/5万. Rounding comes after that choice, so a maximum
// of 99999999 reads 10000万 and not 1亿.
std::string PlayerHeadPanel::ExpText(std::int64_t curExp, std::int64_t maxExp, float p) {
    auto builder = sulo::StringBuilderCache::Acquire(kTextCapacity);
    std::string& text = *builder;
    if (maxExp < kWan) {
        text += fmt::format("{}/{}", curExp, maxExp);
    } else if (maxExp < kYi) {
        AppendShort(text, static_cast<float>(curExp) * kPerWan);
        text += "万/";
        AppendShort(text, static_cast<float>(maxExp) * kPerWan);
        text += "万";
    } else {
        AppendShort(text, static_cast<double>(curExp) * kPerYi);
        text += "亿/";
        AppendShort(text, static_cast<double>(maxExp) * kPerYi);
        text += "亿";
    }
    // Unlike the amounts, the percentage keeps its trailing zeros: a ratio of 0.75 gives 75.00%.
    text += fmt::format(" ({:.2f}%)", p * kPercent);
    // The builder is given away here, so text, which refers into it, must not be used afterwards.
    return sulo::StringBuilderCache::GetAndRelease(std::move(builder));
}

void PlayerHeadPanel::SetExpShowText(std::int64_t curExp, std::int64_t maxExp, float p) {
    if (expBarTextInfo) expBarTextInfo->SetText(ExpText(curExp, maxExp, p));
}

void PlayerHeadPanel::RefreshLevelText() {
    const DataCache& cache = DataCache::Instance();
    const std::int32_t level = cache.playerRoleLevel();
    const std::int32_t rebirth = cache.playerRoleRebirthLevel();
    // Both remembered values start at -1, so a first level of 0 or more is written.
    if (level == lev && rebirth == rebirthLev) return;
    lev = level;
    rebirthLev = rebirth;
    if (!roleLevel) return;
    // Rebirth 2 at level 80 reads 2转80级; without a rebirth it is just 80级.
    roleLevel->SetText(rebirth != 0 ? fmt::format("{}转{}级", rebirth, level) : fmt::format("{}级", level));
}

void PlayerHeadPanel::RefreshNameText() {
    if (roleName) roleName->SetText(engine::LiteralMarkup(DataCache::Instance().playerRoleName().value_or("")));
}

void PlayerHeadPanel::RefreshHeadIcon() {
    if (!headIcon) return;
    const DataCache& cache = DataCache::Instance();
    // A class and sex without an icon leave the present one in place.
    if (const auto icon = Constants::TryGetHeadIcon(cache.playerRoleProf(), cache.playerRoleSex())) {
        headIcon->SetIconId(*icon);
    }
}

void PlayerHeadPanel::RefreshPkMode() {
    const auto* record = DataCache::Instance().PlayerRoleAttData();
    if (!pkMode || !record) return;
    // Silently, so that showing the role's mode never asks the server for it.
    pkMode->SetValue(record->ePKState, engine::Notice::Silent);
}

// Sends the chosen entry and leaves the cache alone. The next OnRoleStateChanged sets the
// drop-down from the role's record again, whatever was chosen here.
void PlayerHeadPanel::OnPkModeChanged() {
    if (!pkMode) return;
    nolt::NET_SIC_change_pk_value request;
    request.eState = pkMode->Value();
    NetManager::Send(request);
}

void PlayerHeadPanel::OnHeadIconClicked() {
    GameUI* root = GameUI::Instance();
    if (!root) return;
    root->OpenView("RoleView");
    root->OpenView("BagView");
}

}  // namespace game
