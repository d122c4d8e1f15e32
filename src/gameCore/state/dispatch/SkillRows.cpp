/*
 * Keeps the player's skill list, auto-use settings and cooldowns in DataCache and tells the script
 * when a skill is added, updated or removed. Handlers write the cache before they call the script
 * or show a chat line, so whatever reacts can already read the new state. Errors are tested only
 * for the auto-use switch.
 */
#include "engine/base/Clock.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/skill/Skills.h"
#include "sulo.CoreModule/Format.h"

namespace game::dispatch {
namespace {

constexpr float kSecondsPerMillisecond = 0.001F;
constexpr std::uint8_t kSystemChannel = 8;
// For a skill named Fireball that is switched on, this gives "[Fireball]已开启".
constexpr std::string_view kAutoUseLine = "[{0}]{1}";
constexpr std::string_view kAutoUseOn = "已开启";
constexpr std::string_view kAutoUseOff = "已关闭";

void ShowAutoUseChange(const nolt::NET_S2C_skill_auto_use& msg) {
    const auto* row = data::config::SkillTmpl::Find(msg.dwSkillId);
    GameWorldUI* ui = GameWorldUI::Installed();
    // A skill without a template row has no name to show, so it is passed over, as is a change
    // that arrives before the UI has its root.
    if (!row || !ui || !ui->HasRoot()) return;
    ui->AddChatItem(sulo::Format(kAutoUseLine, row->skillName, msg.bAutoUse ? kAutoUseOn : kAutoUseOff),
                    kSystemChannel);
}

}  // namespace

void AddSkillRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_SIS_get_role_init_state_skill>([](sulo::Pooled<NET_SIS_get_role_init_state_skill>& msg) {
        DataCache::Instance().InitPlayerRoleSkillList(std::move(*msg));
    });
    // The script's names for the removal and the update are each other's.
    table.Take<NET_SIS_add_skill>([](const auto& msg) {
        DataCache::Instance().UpdateRoleSkill(*msg);
        HotFix::InvokeMain("OnAddSkill", *msg);
    });
    table.Take<NET_SIS_remove_skill>([](const auto& msg) {
        DataCache::Instance().UpdateRoleSkill(*msg);
        HotFix::InvokeMain("OnUpdateSkill", *msg);
    });
    table.Take<NET_SIS_update_skill>([](const auto& msg) {
        DataCache::Instance().UpdateRoleSkill(*msg);
        HotFix::InvokeMain("OnRemoveSkill", *msg);
    });
    table.Take<NET_S2C_skill_auto_use>([](const auto& msg) {
        if (msg->dwError != 0) {
            Tip::ShowError("E_Skill", msg->dwError);
            return;
        }
        // The result of the cache update decides whether the player is told: on false no chat line
        // appears.
        if (DataCache::Instance().UpdateRoleSkill(*msg)) ShowAutoUseChange(*msg);
    });
    table.Take<NET_SIS_update_skill_cool_down>([](const auto& msg) {
        // A cooldown of 1500 becomes a length of 1.5 seconds. With the clock at 100.0, the end
        // time passed to the cache is 101.5.
        const float length = static_cast<float>(msg->nCoolDown) * kSecondsPerMillisecond;
        // The end time is measured on the real-time clock, so code that compares against it must
        // read the same clock.
        const auto now = engine::Clock::RealTimeFloat();
        DataCache::Instance().UpdateRoleSkillCoolDown(msg->dwSkillID, length, now + length);
    });
}

}  // namespace game::dispatch
