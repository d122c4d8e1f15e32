#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameBase/ABObjectPool.h"
#include "gameCore/actors/AvatarPartLoad.h"
#include "gameProtocal/role/Avatar.h"

namespace engine {
class Node;
}  // namespace engine

namespace nolt::team {
struct NET_SIS_role_state_to_team;
}  // namespace nolt::team

namespace game::data::config {
struct ItemTmpl;
}  // namespace game::data::config

namespace game {

/// The paper doll of the interface: a role standing, drawn as up to eight stacked parts (body, back, weapon, hair,
/// helmet, shield and two more) that are templates of the bundles "uiavatar/{id}". Parts load through the object
/// pool and go back to it when replaced; only the latest request of a position may fill it, so a part that arrives
/// after its position has asked for another one is given back.
class UIRoleAvatar : public engine::Component {
public:
    static constexpr std::size_t kPositions = 8;
    static constexpr std::int32_t kDefaultMaleBody = 1001;
    static constexpr std::int32_t kDefaultFemaleBody = 2001;
    /// The drawing order of the positions, from back to front; the last four name no position.
    static constexpr std::array<std::int32_t, 12> kShowDisplayOrderConfig{1, 0, 6, 3, 4, 5, 2, 7, 8, 9, 10, 11};

    /// The request of one part from the object pool. It is dropped with its avatar.
    /// The request of one part from the object pool. It is dropped with its avatar.
    using LoadObjectCallback = AvatarPartLoad<UIRoleAvatar>;

    /// The role's sex and the eight display records of its equipment.
    void Setup(std::uint8_t sex, const nolt::tagAvatarEquipBase& avatarEquipBase);
    /// A team member: item template ids by display position. Positions beyond the record keep their wishes.
    void Setup(const nolt::team::NET_SIS_role_state_to_team& data);
    /// Only the wishes; nothing loads.
    void Setup(const nolt::tagAvatarEquipBase& ae);
    void Setup(const nolt::tagEquipDisplay& ae);
    /// No template counts as no item: the plain body at position 0, nothing elsewhere.
    void Setup(int pos, const data::config::ItemTmpl* itemTmpl);
    /// A position outside the doll is logged and changes nothing.
    void Setup(int pos, std::int32_t replacementId);
    void InitSex(std::uint8_t sex) { this->sex = sex; }
    void ClearRemoteData() { remoteReplacementData.fill(0); }

    void UpdateAllReplacement();
    /// Starts at most one change, at the first position whose wish differs; false when none does. For a caller that
    /// spreads the loads over frames.
    bool UpdateOnceReplacement();
    bool TryUpdateReplacement(std::uint8_t pos);
    /// No wishes and no parts.
    void ClearAll();
    void ReleaseAll();
    void ReleaseReplacement(int pos);

    /// The load's answer, perhaps within the load call itself. Null when the bundle or the template is missing.
    void OnReplacementObjectLoadOk(engine::Node* go, const LoadObjectCallback& request);
    /// Where a part of that position goes among the avatar's children so that the parts lie back to front.
    int GetReplacementObjectSiblingIndex(int pos) const;
    /// The position whose part the object is; -1 for none.
    int GetReplacementObjectPos(const engine::Node* go) const;

    std::uint8_t Sex() const { return sex; }
    std::int32_t CurrentReplacement(int pos) const { return currentReplacementData.at(static_cast<std::size_t>(pos)); }
    std::int32_t RemoteReplacement(int pos) const { return remoteReplacementData.at(static_cast<std::size_t>(pos)); }
    engine::Node* ReplacementObject(int pos) const;

protected:
    void OnCreated() override;

private:
    std::int32_t DefaultBody() const { return sex != 0 ? kDefaultMaleBody : kDefaultFemaleBody; }
    std::int32_t PartOf(int pos, const data::config::ItemTmpl* itemTmpl) const;
    engine::Node& Trans();

    std::array<std::int32_t, kPositions> currentReplacementData{};
    std::array<std::int32_t, kPositions> remoteReplacementData{};
    std::array<engine::Ref<engine::Node>, kPositions> replacementObjects{};
    std::array<std::uint32_t, kPositions> mRequests{};
    std::uint8_t sex = 0;
    engine::Ref<engine::Node> mTrans;

    DAVO_FIELDS(UIRoleAvatar);
};

}  // namespace game
