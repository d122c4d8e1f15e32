/*
 * Keeps a page of brothers in step with the data cache: it listens from creation to destruction,
 * and a brother event redraws the rows and the summary together. The rows are handed over first,
 * so they are filled even where the layout has no summary label.
 */
#include "gameCore/views/social/BrotherPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameCore/views/social/SocialListPage.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(BrotherPage, engine::Component);

namespace {

constexpr std::string_view kSummaryFormat =
    "结拜人数:<color=#ffe13e>{0}</color><space=80>结拜总义气值:<color=#ffe13e>{1}</color>";

}  // namespace

void BrotherPage::OnCreated() {
    DataCache::Instance().AddBrotherListener(engine::Ref<DataCache::BrotherListener>(this));
    // The first drawing does not wait for an event, since the list may have come before the page
    // began to listen.
    RefreshUI();
}

void BrotherPage::OnDestroyed() {
    DataCache::Instance().RemoveBrotherListener(this);
}

std::string BrotherPage::BrotherSummary(std::int64_t memberCount, std::int64_t totalBrotherhood) {
    return sulo::Format(kSummaryFormat, memberCount, totalBrotherhood);
}

void BrotherPage::RefreshUI() {
    const DataCache& model = DataCache::Instance();
    const DataCache::BrotherList* brothers = model.PlayerBrotherList();
    ShowSocialList(brothers, BrotherList, emptyNote);
    if (!BrotherNumText) return;
    if (!brothers) {
        BrotherNumText->SetText(kNoBrotherText);
        return;
    }
    // The role counts among the brothers, and its own brotherhood with theirs.
    const auto* att = model.PlayerRoleAttData();
    // Without role data the own share is 0 while the role still counts as a member. With 100 of
    // its own and two brothers at 200 and 300, the summary reads 3 members and 600.
    std::int64_t total = att ? att->nBrotherhood : 0;
    for (const auto& brother : *brothers) total += brother->nBrotherhood;
    BrotherNumText->SetText(BrotherSummary(static_cast<std::int64_t>(brothers->size()) + 1, total));
}

}  // namespace game
