#include <chrono>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Routine.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/states/PlayerDead.h"
#include "gameCore/actors/states/PlayerSpecialMoveDash.h"
#include "gameCore/actors/states/PlayerSpecialMoveRepel.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/GamePickItemFilterSetting.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameLootItem.h"
#include "gameCore/world/GameLootList.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/world/Movement.h"

// What the server does to the player, and what the player picks up.

namespace game {

namespace {

/// The tuning counts pickup gaps in ticks of 100 ns.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
/// From this wait on, a refused pickup no longer says how long.
constexpr std::chrono::seconds kLongPickupWait{120};

/// Seconds between the fall and the death notice.
constexpr float kDeadNotifyDelay = 2;

/// The death notice, once the player has lain there that long; the routine ends with its player.
engine::Routine ShowDeadNotifyLater(engine::Ref<CPlayerEntity> player, std::optional<GameWorldUI::DeadKiller> killer,
                                    float delayTime, bool isNormalRelive, std::optional<std::string> appendInfo) {
    co_await engine::WaitSeconds(delayTime);
    if (!player || !player->Dead()) co_return;
    GameWorldUI* ui = GameWorldUI::Installed();
    if (!ui) co_return;
    ui->OpenDeadNotify(killer ? &*killer : nullptr, isNormalRelive,
                       appendInfo ? std::optional<std::string_view>(*appendInfo) : std::nullopt);
}

/// The notice's lines for what the player lost; nothing when it lost nothing that the tables know.
std::optional<std::string> DropText(const std::vector<nolt::SDeadLootItem>& drops) {
    std::string text;
    for (const nolt::SDeadLootItem& drop : drops) {
        const data::config::ItemTmpl* item = data::config::ItemTmpl::Find(drop.dwTypeId);
        if (!item) continue;
        text += "\n<color=#ff0000>掉落:</color>";
        text += item->name;
        text += "*";
        text += std::to_string(drop.num);
    }
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

// Forced moves.

void CPlayerEntity::OnForceMove(const nolt::NET_SIS_special_move& data) {
    using Move = nolt::NET_SIS_special_move;
    if (!AcceptsPlace({data.vDestPos0, data.vDestPos2})) return;
    switch (data.eType) {
        case Move::ESMT_Assault: {
            bool isRunning = false;
            auto* dash = TryGetState<PlayerSpecialMoveDash>(StateCode::specialMoveDash, isRunning);
            // A dash that names no skill leaves the player as it is, running dash included.
            if (!dash || (mState && mState->priority() > dash->priority()) || !dash->Init(data)) return;
            SetState(dash);
            return;
        }
        case Move::ESMT_Repel: {
            GameScene* scene = Scene();
            const engine::Vec2 to =
                scene ? scene->ModifyGroundPosition(data.vDestPos0, data.vDestPos2, kGroundSnapDistance)
                      : engine::Vec2(data.vDestPos0, data.vDestPos2);
            TryChangeState<PlayerSpecialMoveRepel>(StateCode::specialMoveRepel, [&](PlayerSpecialMoveRepel& repel) {
                repel.SetData({to, 0}, data.eType, data.dwParam);
            });
            return;
        }
        case Move::ESMT_Teleport:
            PlaceAt({data.vDestPos0, data.vDestPos2}, {data.vDestDir0, data.vDestDir1});
            SetState(StateCode::specialMoveTeleport);
            return;
        default: engine::Log::Error("未处理的特殊移动:{0}", data.eType); return;
    }
}

// Death and revival.

void CPlayerEntity::OnDead(const nolt::NET_SIS_role_dead& data) {
    TryChangeState<PlayerDead>(StateCode::dead);
    SetLogicState(nullptr);
    // Even when a stall keeps the player from falling, the warning of low health has had its day.
    if (GameAudioManager::HadInstance()) GameAudioManager::Instance().StopLowHpAudio();
    if (mDeadNotifyTask) mDeadNotifyTask->Cancel();
    if (data.nCanYuandiFuHuo != 0) return;

    const CEntity* unit = FindSceneUnit(data.dwSrcRoleID);
    DelayShowPlayerDeadMessageBox(unit != this ? unit : nullptr, kDeadNotifyDelay, data.normal_relive == 0,
                                  DropText(data.sinfo));
}

void CPlayerEntity::DelayShowPlayerDeadMessageBox(const CEntity* killer, float delayTime, bool isNormalRelive,
                                                  std::optional<std::string> appendInfo) {
    std::optional<GameWorldUI::DeadKiller> copy;
    if (killer) {
        copy =
            GameWorldUI::DeadKiller{killer->actorName, killer->uid, killer->level, killer->prof, killer->IsMonster()};
    }
    if (mDeadNotifyTask) mDeadNotifyTask->Cancel();
    mDeadNotifyTask = engine::StartRoutine(
        this, ShowDeadNotifyLater(this, std::move(copy), delayTime, isNormalRelive, std::move(appendInfo)));
}

void CPlayerEntity::OnRevive(const nolt::NET_SIS_role_revive& data) {
    if (data.dw_error_code != 0) return;
    if (mDeadNotifyTask) mDeadNotifyTask->Cancel();
    PlaceAt({data.curPos0, data.curPos2}, engine::Vec2(0));
    SetState(StateCode::idle);
}

// Pickup.

void CPlayerEntity::TryPickupItem() {
    if (Dead()) return;
    GameScene* scene = Scene();
    if (!scene) return;
    const ServerTime::UtcTime now = ServerTime::Instance().GetUtcTime();
    const GAMECFG& config = GAMECFG::Instance();
    if (now - prePickupItemTime < std::chrono::ceil<std::chrono::milliseconds>(Ticks(config.pickupGapTicks))) return;

    // The automatic fight and quest leave what the player chose not to collect; a tap on the ground does not.
    const bool filtered = IsInAutoFight() || IsInAutoQuest();
    const GamePickItemFilterSetting& filter = GamePickItemFilterSetting::Instance();
    for (const engine::Ref<GameLootItem>& ref : scene->lootList().Items()) {
        const GameLootItem* item = ref.Get();
        if (!item || item->n64_serial == 0) continue;
        if (filtered && filter.GetItemFilterValue(item->tmplID) != 0) continue;
        if (item->showTime > now) {
            ShowPickupError(now, item->showTime - now);
            continue;
        }
        // The tuned range is a squared distance: 0.25 reaches half a unit.
        if (GetSqrMagnitudeToLootItem(*item) > config.pickupRange) continue;
        if (!item->IsBelongTo(*this) && !(now > item->pickUpTime)) {
            ShowPickupError(now, item->pickUpTime - now);
            continue;
        }
        prePickupItemTime = now;
        nolt::NET_SIC_role_pickup_item request;
        request.n64_serial = item->n64_serial;
        NetManager::Send(request);
        return;
    }
}

float CPlayerEntity::GetSqrMagnitudeToLootItem(const GameLootItem& item) const {
    const engine::Vec2 v = item.Position() - Position();
    return glm::dot(v, v);
}

void CPlayerEntity::ShowPickupError(ServerTime::UtcTime ct, std::chrono::milliseconds lastTime) {
    const auto gap = std::chrono::floor<std::chrono::milliseconds>(Ticks(GAMECFG::Instance().pickupGapTicks));
    if (ct - preShowPickupErrorTime <= gap) return;
    const std::string text =
        lastTime >= kLongPickupWait
            ? StringConfig::GetFormatValue("E_Pick_101")
            : StringConfig::GetFormatValue("E_Pick_100",
                                           std::chrono::duration_cast<std::chrono::seconds>(lastTime).count());
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->ShowRecord(text, false);
    preShowPickupErrorTime = ct;
}

}  // namespace game
