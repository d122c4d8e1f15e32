#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Physics.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/MapChange.h"

namespace game::test {

/// The interface as the local player sees it: a joystick that a test pushes.
class StickUI final : public ::test::QuietWorldUI {
public:
    void ShowRecord(std::string_view text, bool /*collapse*/) override { records.emplace_back(text); }

    CDirection GetControlMoveDirection2D(bool& jog) const override {
        jog = this->jog;
        return direction;
    }
    bool IsControlMoving() const override { return direction != CDirection::None; }
    void ShowBattleNum(BattleNum kind, bool isFriend, std::int32_t amount, engine::Vec2 /*at*/) override {
        battleNums.push_back({kind, isFriend, amount});
    }

    struct Shown {
        BattleNum kind;
        bool isFriend;
        std::int32_t amount;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> battleNums;

    struct DeadNotice {
        std::optional<DeadKiller> killer;
        bool isNormalRelive;
        std::optional<std::string> appendInfo;
    };
    void OpenDeadNotify(const DeadKiller* killer, bool isNormalRelive,
                        std::optional<std::string_view> appendInfo) override {
        deadNotices.push_back({killer ? std::optional(*killer) : std::nullopt, isNormalRelive,
                               appendInfo ? std::optional<std::string>(*appendInfo) : std::nullopt});
    }
    void StartSpellBar(const data::config::SkillTmpl& skillTmpl) override { spellBar = &skillTmpl; }
    void EndSpellBar() override { spellBar = nullptr; }

    std::vector<DeadNotice> deadNotices;
    /// The skill whose channelling bar shows.
    const data::config::SkillTmpl* spellBar = nullptr;
    /// The lines of the message log.
    std::vector<std::string> records;

    CDirection direction = CDirection::None;
    bool jog = false;
};

/// A map of free staggered cells, 64 by 32 pixels, with the game channel's server end, physics, a pushable joystick
/// and the local player standing on it.
class PlayerFixture : public ::test::GameChannelTest {
protected:
    static constexpr std::int32_t kCols = 40;
    static constexpr std::int32_t kRows = 40;
    static constexpr std::int32_t kTileWidth = 64;
    static constexpr std::int32_t kTileHeight = 32;
    static constexpr std::int32_t kMapId = 7;
    static constexpr std::int32_t kInstanceId = 3;
    static constexpr std::int32_t kRoleId = 1001;
    /// World units a second.
    static constexpr float kSpeed = 5;
    static constexpr float kDt = 1.0F / 64;

    PlayerFixture();
    ~PlayerFixture() override;

    /// The cell's centre in world units.
    static engine::Vec2 CenterOf(std::int32_t col, std::int32_t row);
    void Block(std::int32_t col, std::int32_t row);
    /// Builds the grid; call after the last Block.
    void OpenMap();

    /// The role record and the map message that place the player at the point.
    static nolt::NET_SIS_get_role_init_state_att RoleRecord();
    static nolt::NET_SIS_goto_new_map MapAt(engine::Vec2 pos);
    /// Sets the player up at the point.
    CPlayerEntity& Enter(engine::Vec2 pos);

    /// The player's frames, as the scene runs them.
    void Frames(int count = 1, float dt = kDt);

    bool IsBlockedAt(engine::Vec2 pos) const;

    engine::Physics physics;
    std::shared_ptr<StickUI> stickUI = std::make_shared<StickUI>();
    StickUI& stick = *stickUI;
    GameScene* scene = nullptr;
    GameTilemap* tilemap = nullptr;
    CPlayerEntity* player = nullptr;
};

}  // namespace game::test
