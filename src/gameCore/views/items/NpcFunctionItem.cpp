/*
 * Draws one row of the NPC dialog and carries out what a tap on it asks. RefreshUI and OnClicked
 * both read the bound row through data(), and Run switches on the row's functionListType. Repair
 * and divorce take a longer path: a message box asks first, its callback acts only on the OK
 * result, and then the request goes out through NetManager. Sub-menu and first-page rows keep no
 * page state here, they change the NpcDialogView that is open at that moment.
 */
#include "gameCore/views/items/NpcFunctionItem.h"

#include <any>
#include <variant>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameConfigs/NpcFunction.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/TableText.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/ModuleOnlyEntry.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/NpcDialogView.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/marry/Marriage.h"

namespace game {

DAVO_COMPONENT(NpcFunctionItem, gamebase::ScrollItemsViewItem);

using data::config::NpcFunction;

namespace {

constexpr std::string_view kUpgradeType = "DAVOHotFix.equip.EquipLevelUpView";
constexpr std::string_view kUpgradeMethod = "TakeUpgradeEquip";
// What the upgrade tells when the script module lacks it.
constexpr std::string_view kNoUpgradeScriptKey = "E_Script_4";
constexpr std::string_view kRepairDone = "修理成功";
constexpr std::string_view kRepairErrorPrefix = "E_Compose";
constexpr std::uint8_t kAllWornSlots = 255;
// The result that a message box reports for its OK button; the callbacks below send nothing on any
// other value.
constexpr std::uint8_t kOk = 1;

/// The page of the open dialog that a sub-menu or the way back changes; null while none is open.
NpcDialogView* OpenDialog() {
    GameUI* root = GameUI::Instance();
    auto* dialog = root ? root->FindView<NpcDialogView>(NpcDialogView::kViewName) : nullptr;
    // Finding the view is not enough: one that is not opened counts as no dialog, so its page is
    // left alone.
    return dialog && dialog->IsOpened() ? dialog : nullptr;
}

void OpenView(std::string_view viewNameAndParam) {
    if (GameUI* root = GameUI::Instance()) root->OpenView(viewNameAndParam);
}

void OnRepairReply(sulo::Pooled<nolt::NET_SIS_equip_repair> reply) {
    // An empty reply shows neither the success tip nor an error.
    if (!reply) return;
    if (reply->dw_error_code == 0) {
        Tip::Show(std::string(kRepairDone), Tip::kShowTime);
    } else {
        Tip::ShowError(kRepairErrorPrefix, reply->dw_error_code);
    }
}

// Carries the repair through the message box inside a std::any, so no shared state has to remember
// which slot was asked about. OnRepairConfirmed must cast to exactly this type;
// NpcFunction::RepairOrder is another type and would not match.
struct RepairOrder {
    std::int32_t type;
    std::int32_t position;
};

void OnRepairConfirmed(std::uint8_t result, const std::any& param) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so a box that was
    // shown without an order sends nothing.
    const auto* order = std::any_cast<RepairOrder>(&param);
    if (result == kOk && order) NpcFunctionItem::RequestRepair(order->type, order->position);
}

void OnDivorceConfirmed(std::uint8_t result, const std::any& /*param*/) {
    if (result == kOk) NetManager::Send(nolt::marry::NET_SIC_role_divorce{});
}

// Made once and reused for every tap: they touch nothing that could be gone.
const MessageBoxView::ResultCallback& RepairConfirmed() {
    static const MessageBoxView::ResultCallback callback(engine::Unowned(&OnRepairConfirmed));
    return callback;
}

const MessageBoxView::ResultCallback& DivorceConfirmed() {
    static const MessageBoxView::ResultCallback callback(engine::Unowned(&OnDivorceConfirmed));
    return callback;
}

void Marry(const NpcFunction& function) {
    const auto proposes = function.ProposesMarriage();
    // Two separate tests on an optional bool: this one asks whether the row has an answer at all,
    // the next one what it is. A row that holds false passes here and goes on to the divorce.
    if (!proposes) return;
    if (*proposes) {
        // The server picks the partner.
        NetManager::Send(nolt::marry::NET_SIC_male_propose{});
        return;
    }
    // A spouse id of 0 counts as unmarried: the role gets a tip and is never asked about a
    // divorce.
    if (DataCache::Instance().SpouseId() == 0) {
        Tip::Show(StringConfig::GetValue("E_Marry_5"), Tip::kShowTime);
        return;
    }
    // Nothing is sent yet; the divorce leaves from OnDivorceConfirmed once the box reports OK.
    MessageBox::Show(StringConfig::GetValue("E_Marry_4").value_or(std::string()), StringConfig::GetValue("OK"),
                     StringConfig::GetValue("Cancel"), DivorceConfirmed());
}

}  // namespace

const NpcFunction* NpcFunctionItem::data() const {
    return ItemSource().Get<NpcFunction>();
}

void NpcFunctionItem::RefreshUI() {
    const NpcFunction* function = data();
    if (!function) return;
    const bool isQuest = function->functionListType == NpcFunction::kQuest;
    // Set both ways, since the control may have shown another kind of row before. It comes ahead
    // of the caption check, so a row without a caption label still gets its mark right.
    if (questMark) questMark->SetShown(isQuest);
    if (!functionDesc) return;
    if (isQuest) {
        // A quest that the table lacks shows a blank caption, not that of the row the control showed before.
        const auto questId = data::config::TableText::ParseInt32(function->parameter);
        const auto* quest = questId ? data::config::QuestTmpl::Find(*questId) : nullptr;
        functionDesc->SetText(quest ? quest->questTitle : std::string());
    } else {
        functionDesc->SetText(function->describe);
    }
}

void NpcFunctionItem::OnClicked() {
    if (const NpcFunction* function = data()) Run(*function);
}

void NpcFunctionItem::Run(const NpcFunction& function) {
    switch (function.functionListType) {
        case NpcFunction::kOpenView: OpenView(function.parameter); break;
        case NpcFunction::kTeleport: {
            const auto posthouse = function.TeleportPoint();
            CPlayerEntity* player = GameScene::CurrentPlayer();
            // Without a teleport point in the row, or without a current player, the tap does
            // nothing.
            if (posthouse && player) player->TryRequestPosthouseTeleport(function.id, *posthouse);
            break;
        }
        case NpcFunction::kRepair: {
            const auto repair = function.Repair();
            // Repair() yields either a text or an order. A text is shown as it is and ends the
            // matter; otherwise the variant must hold the order, or std::get below throws.
            if (const auto* bad = std::get_if<std::string_view>(&repair)) {
                MessageBox::Show(std::string(*bad));
            } else {
                const auto& order = std::get<NpcFunction::RepairOrder>(repair);
                ConfirmRepair(order.type, order.position);
            }
            break;
        }
        case NpcFunction::kUpgrade: ModuleOnlyEntry::Run(kUpgradeType, kUpgradeMethod, kNoUpgradeScriptKey); break;
        case NpcFunction::kSubMenu: {
            // A blank parameter names no sub-menu, so the dialog keeps its present page.
            if (data::config::TableText::IsBlank(function.parameter)) break;
            if (NpcDialogView* dialog = OpenDialog()) {
                // The new text is only stored here, so RefreshUI has to come last, after both the
                // text and the buttons are in place.
                dialog->SetDialogContent(function.parameter2);
                dialog->SetFunctionList(function.SubMenu());
                dialog->RefreshUI();
            }
            break;
        }
        case NpcFunction::kFirstPage:
            if (NpcDialogView* dialog = OpenDialog()) dialog->ReturnNpcFirstPage();
            break;
        case NpcFunction::kCallScript: HotFix::InvokeMain(function.parameter, function.parameter2); break;
        case NpcFunction::kMarriage: Marry(function); break;
        case NpcFunction::kPurchase: SDK::SDKImpl::InvokePay(function.parameter, {}); break;
        case NpcFunction::kCrossServerTravel:
            if (GameScene* scene = GameScene::Current())
                scene->SendGotoCrossServMap(function.parameter, function.parameter2);
            break;
        case NpcFunction::kQuest: OpenView(function.QuestDetailView()); break;
        default: break;
    }
}

void NpcFunctionItem::ConfirmRepair(std::int32_t repairType, std::int32_t repairPos) {
    // A cost of zero or less ends in a notice, so the question below appears only for a repair
    // that costs something.
    const std::int64_t cost = DataCache::Instance().CalculateRepairNeedMoney(repairType, repairPos);
    if (cost <= 0) {
        MessageBox::Show(StringConfig::GetValue("E_Client_412").value_or(std::string()));
        return;
    }
    // The order rides along as the last argument and comes back to the callback: for slot 3 the
    // box holds RepairOrder{repairType, 3}, and OK leads to RequestRepair with the same two
    // numbers.
    MessageBox::Show(StringConfig::GetFormatValue("E_Client_411", cost), StringConfig::GetValue("OK"),
                     StringConfig::GetValue("Cancel"), RepairConfirmed(), RepairOrder{repairType, repairPos});
}

void NpcFunctionItem::RequestRepair(std::int32_t repairType, std::int32_t repairPos) {
    nolt::NET_SIC_equip_repair request;
    // Every worn slot travels as 255.
    request.byEquipPos = repairPos < 0 ? kAllWornSlots : static_cast<std::uint8_t>(repairPos & 0xFF);
    // The type shrinks to a flag: 0 gives false, and 1 or 2 both give true.
    request.isPerfect = repairType != 0;
    // Static, so the callback is built once and still exists when the answer comes after this call
    // has returned.
    static const sulo::NetRecivedCallBack<nolt::NET_SIS_equip_repair> reply(&OnRepairReply);
    NetManager::Request<nolt::NET_SIC_equip_repair, nolt::NET_SIS_equip_repair>(request, reply);
}

}  // namespace game
