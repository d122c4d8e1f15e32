#pragma once

#include <optional>
#include <string>

#include "engine/scene/Fields.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameView.h"
#include "gameProtocal/item/OtherRoleEquipment.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class OtherRoleEquipPage;
class OtherRolePropDesc;

/// The view of another role, "OtherRoleView", as the server described it: its name and guild, what it wears on slots
/// and on a paper doll, and its properties. It only shows: a tap on a slot gives the item's tooltip without actions.
/// A name that is not cached yet shows as soon as it arrives.
class OtherRoleView : public GameView, public DataPool::RoleNameListener {
public:
    /// The latest description that the server sent; the view shows it each time it opens. Set before the view is
    /// opened by name; it stays when the view closes.
    static inline std::optional<nolt::NET_SIS_get_remote_role_equip_info> ShowRoleData;

    /// Refuses to open without a description.
    bool OnBeforeOpen(const std::optional<std::string>& param) override;
    /// The close button of its window.
    void OnCloseClicked() { Close(); }
    void Init(const nolt::NET_SIS_get_remote_role_equip_info& data);
    void OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) override;

    engine::Ref<engine::Label> tittle;
    engine::Ref<engine::Label> guildInfo;
    engine::Ref<OtherRoleEquipPage> equipPage;
    engine::Ref<OtherRolePropDesc> propPage;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The role whose name the head shows or waits for.
    std::int32_t shownRoleId = 0;

    DAVO_FIELDS(OtherRoleView, tittle, guildInfo, equipPage, propPage, OnCloseClicked);
};

}  // namespace game
