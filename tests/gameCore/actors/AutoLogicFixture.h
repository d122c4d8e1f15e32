#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Clock.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CombatFixture.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/world/GameLootList.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/skill/Skills.h"

namespace game::test {

/// The normal attack, at arm's length.
constexpr std::int32_t kSlash = 10001;
constexpr std::string_view kSkills =
    R"({"data": [{"id": 10001, "skillTarget": 0, "targetRule": 0, "attackRange": 1.5, "action": 2}]})";
constexpr std::int32_t kBagSlots = 20;

/// The interface as the automatic logic sees it: the message log, the fight's button, the joystick and the views
/// that it opens.
class AutoUI final : public ::test::QuietWorldUI {
public:
    void RefreshAutoFightStateShow() override { ++buttonRefreshes; }
    void ShowRecord(std::string_view text, bool /*collapse*/) override { records.emplace_back(text); }
    CDirection GetControlMoveDirection2D(bool& jog) const override {
        jog = false;
        return direction;
    }
    bool IsControlMoving() const override { return direction != CDirection::None; }
    void OpenView(std::string_view viewNameAndParam) override { openedViews.emplace_back(viewNameAndParam); }

    int buttonRefreshes = 0;
    std::vector<std::string> openedViews;
    std::vector<std::string> records;
    CDirection direction = CDirection::None;
};

/// The player knows the normal attack and has a bag of 20 slots that takes 100 by weight; the automatic logic may
/// loot and may roam.
class AutoLogicFixture : public CombatFixture {
protected:
    AutoLogicFixture() {
        GameWorldUI::Install(autoUI);
        StringConfig::SetValue("E_Client_31", "fighting by itself");
        StringConfig::SetValue("E_Client_32", "fighting by hand");
        data::config::SkillTmpl::ClearConfigs();
        data::config::SkillTmpl::AddConfigsByJson(kSkills);
        config.enableAutoFightPick = 1;
        config.enableAutoFightPath = 1;
        DataCache& cache = DataCache::Instance();
        nolt::NET_SIS_get_role_init_state_skill known;
        known.Skill.push_back({.dwID = kSlash / 100, .nLevel = 1});
        cache.InitPlayerRoleSkillList(known);
        auto role = RoleRecord();
        role.nAtt[Constants::ERA_MaxBagWeight] = 100;
        cache.InitPlayerRoleAttData(role);
        nolt::NET_SIS_get_role_init_state_item bag;
        bag.n16SzBag = kBagSlots;
        cache.InitPlayerRoleItemsData(bag);
    }
    ~AutoLogicFixture() override {
        StringConfig::SetValue("E_Client_31", std::nullopt);
        StringConfig::SetValue("E_Client_32", std::nullopt);
        data::config::SkillTmpl::ClearConfigs();
    }

    /// The player's frames on the real clock, which the ignore times and the give-up times read.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) Step();
    }
    void Step() {
        engine::Clock::Instance().BeginFrame();
        player->OnPlayerActorUpdate(kDt);
    }
    /// Frames until the condition holds, at most for the seconds; false when it never does.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (float t = 0; t < seconds; t += kDt) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    void Drop(std::int64_t serial, engine::Vec2 at, std::int32_t owner = 0) {
        nolt::NET_SIS_synchronize_item item;
        item.n64_serial = serial;
        item.dwOwnerID = owner;
        item.dw_data_id = 4001;
        item.n_num = 1;
        item.vPos0 = at.x;
        item.vPos2 = at.y;
        scene->lootList().SyncLootItem(item);
    }
    void PickUp(std::int64_t serial) {
        nolt::NET_SIS_role_ground_item_disappear gone;
        gone.n64_serial = {serial};
        scene->lootList().SyncLootItem(gone);
    }
    /// A ring of walls with a free cell inside at (col, row).
    void WallIn(std::int32_t col, std::int32_t row) {
        for (std::int32_t c = col - 2; c <= col + 2; ++c) {
            for (std::int32_t r = row - 6; r <= row + 6; ++r) {
                if (c == col - 2 || c == col + 2 || r <= row - 5 || r >= row + 5) Block(c, r);
            }
        }
    }

    std::shared_ptr<AutoUI> autoUI = std::make_shared<AutoUI>();
    AutoUI& ui = *autoUI;
};

}  // namespace game::test
