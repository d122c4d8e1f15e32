#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "sulo.CoreModule/Network/Packet.h"

namespace game {
class CEntity;
class CPlayerEntity;
}  // namespace game

namespace game::dispatch {

/// The game server's messages by type code, each with its row: what the client does with a message of that kind.
/// A row decodes the packet itself, so that a row that needs a scene can leave the body alone without one, and says
/// whether the packet is taken. Each message family adds its rows from its own file.
class DispatchTable {
public:
    using Row = std::function<bool(const sulo::Packet& p)>;

    /// Raises a logic error for a code that has its row already.
    void Add(std::int32_t code, Row row);
    /// False, and nothing decoded, for a code without a row.
    bool Dispatch(const sulo::Packet& p) const;
    bool HasRow(std::int32_t code) const { return mRows.contains(code); }
    std::size_t RowCount() const { return mRows.size(); }

    /// A row that decodes T and hands it to `act`, which may keep the message by moving it out of the handle; what
    /// it leaves goes back to T's pool. A body that does not decode is logged and does nothing. The row returns
    /// `result` in both cases.
    template <sulo::DataObject T, class Act>
    void Take(Act act, bool result = true) {
        Add(sulo::kTypeCode<T>, [act = std::move(act), result](const sulo::Packet& p) {
            if (auto msg = p.TryGet<T>()) act(msg);
            return result;
        });
    }

    /// As Take, while a scene exists; without one the body is not decoded.
    template <sulo::DataObject T, class Act>
    void TakeInScene(Act act, bool result = true) {
        Add(sulo::kTypeCode<T>, [act = std::move(act), result](const sulo::Packet& p) {
            if (!HasScene()) return result;
            if (auto msg = p.TryGet<T>()) act(msg);
            return result;
        });
    }

private:
    static bool HasScene();

    std::unordered_map<std::int32_t, Row> mRows;
};

/// The unit of that id in the current scene; null without a scene or such a unit.
CEntity* SceneUnit(std::int32_t unitId);

// The families, each in its own file.

/// The start of the game, map changes, the cross-server hop and the per-role settings.
void AddSceneRows(DispatchTable& table);
/// The role's attributes, experience and level.
void AddRoleRows(DispatchTable& table);
/// The role's money.
void AddMoneyRows(DispatchTable& table);
/// The names of roles and guilds, and stall titles.
void AddNameRows(DispatchTable& table);
/// Chat lines, the items linked in them, and announcements.
void AddChatRows(DispatchTable& table);
/// The units in view and what they do, and the map's triggers.
void AddWorldRows(DispatchTable& table);
/// The role's item containers and the results of item actions.
void AddItemRows(DispatchTable& table);
/// The learned skills and their cooldowns.
void AddSkillRows(DispatchTable& table);
/// The buffs on units and on the own role.
void AddBuffRows(DispatchTable& table);
/// The role's pets.
void AddPetRows(DispatchTable& table);
/// The owned and worn titles.
void AddTitleRows(DispatchTable& table);
/// The own stall.
void AddStallRows(DispatchTable& table);
/// Deaths, forced moves, casts and revivals of the units in view, and the map's safe circles.
void AddCombatRows(DispatchTable& table);
/// The items on the ground and the player's pickups.
void AddLootRows(DispatchTable& table);
/// The own team: its members, their states and where they are.
void AddTeamRows(DispatchTable& table);
/// The social lists: friends, enemies, the black list, masters and apprentices, sworn brothers; and marriage.
void AddSocialRows(DispatchTable& table);
/// The role's quests and the results of posthouse journeys.
void AddQuestRows(DispatchTable& table);
/// The mall's offers, the phone binding's answers and the items that an exchange partner adds.
void AddShopRows(DispatchTable& table);

// The trading house
/// Pages of offers, purchases, and the own listings with their changes.
void AddTradingRows(DispatchTable& table);

/// Every family's rows, made once.
const DispatchTable& GameRows();

}  // namespace game::dispatch
