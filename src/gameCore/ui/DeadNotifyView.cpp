/*
 * Fills and opens the death notice, then turns the player's choice into one revive request. The
 * static Open finds the view and passes its arguments to InitShow, which builds the text, picks
 * the buttons and opens the view. The three click handlers differ only in the revive type that
 * they give to SendRevive.
 */
#include "gameCore/ui/DeadNotifyView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameBase/CTools.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/GameUI.h"
#include "gameProtocal/combat/Death.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {

DAVO_COMPONENT(DeadNotifyView, GameView);

namespace {

constexpr std::size_t kContentCapacity = 64;

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetNode().SetShown(shown);
}

}  // namespace

void DeadNotifyView::Open(const Killer* killer, bool isNormalRelive, std::optional<std::string_view> appendInfo) {
    GameUI* root = GameUI::Instance();
    if (!root) return;
    if (auto* view = root->FindView<DeadNotifyView>(kViewName)) view->InitShow(killer, isNormalRelive, appendInfo);
}

std::string DeadNotifyView::BuildContent(const Killer* killer, std::optional<std::string_view> appendInfo) {
    auto builder = sulo::StringBuilderCache::Acquire(kContentCapacity);
    std::string& text = *builder;
    if (killer) {
        text += "你被<color=red>[";
        // The name goes into a markup string, so it is made literal first; tags in it would
        // otherwise be read as markup. A missing name leaves the brackets empty.
        text += engine::LiteralMarkup(killer->actorName.value_or(""));
        if (killer->isMonster) {
            text += "]</color>杀死了\n";
        } else {
            // Only a killer who is not a monster gets a level, a profession and a link that
            // carries the uid. An unknown profession adds nothing, so level 30 then reads "(30级)".
            text += "](";
            gamebase::Util::CTools::AppendInt(text, killer->level);
            text += "级";
            text += Constants::TryGetProfName(killer->prof).value_or("");
            text += ")</color>杀死了\n<link=ShowOtherRoleView-";
            gamebase::Util::CTools::AppendInt(text, killer->uid);
            text += "><color=green><u>点击查看</u></color></link>\n";
        }
    } else {
        text += "你已死亡\n";
    }
    text += "请回到安全区复活!";
    if (appendInfo) text += *appendInfo;
    // `text` refers into the builder, which is given up here, so it must not be used after this
    // line.
    return sulo::StringBuilderCache::GetAndRelease(std::move(builder));
}

void DeadNotifyView::InitShow(const Killer* killer, bool isNormalRelive, std::optional<std::string_view> appendInfo) {
    if (contentText) contentText->SetText(BuildContent(killer, appendInfo));
    // The two cases exclude each other: a normal revival offers only goHomeBtn, the other case
    // only the two qr buttons.
    ShowButton(goHomeBtn, isNormalRelive);
    ShowButton(qrSafeBtn, !isNormalRelive);
    ShowButton(qrBtn, !isNormalRelive);
    // The base class must be named, because this class's own static Open hides the inherited one.
    GameView::Open(std::nullopt);
}

void DeadNotifyView::OnGoHomeReliveClicked() {
    SendRevive(nolt::NET_SIC_role_revive::ERRT_ReturnCity);
}

void DeadNotifyView::OnQRSafeReliveClicked() {
    SendRevive(nolt::NET_SIC_role_revive::ERRT_QRZSafe);
}

void DeadNotifyView::OnQRReliveClicked() {
    SendRevive(nolt::NET_SIC_role_revive::ERRT_QRZ);
}

void DeadNotifyView::SendRevive(std::int32_t reviveType) {
    nolt::NET_SIC_role_revive request;
    request.eType = reviveType;
    NetManager::Send(request);
    // Closes at once, without waiting for an answer from the server.
    Close();
}

}  // namespace game
