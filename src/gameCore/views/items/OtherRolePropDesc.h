#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "sulo.CoreModule/TextFormatter.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// A label of another role's properties: its laid-out text is a template whose keys in braces ("{lv}", "{prof}",
/// "{12}" for an attribute) take that role's values each time it is shown.
class OtherRolePropDesc : public engine::Component, public sulo::ITextFormatorProvider {
public:
    void Init(const nolt::NET_SIS_get_remote_role_equip_info& data);
    void RefreshString();
    std::optional<std::string> GetValue(std::string_view key) const override;

    engine::Ref<engine::Label> mText;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    std::optional<sulo::TextFormatter> mFormatter;
    std::optional<nolt::NET_SIS_get_remote_role_equip_info> data;

    DAVO_FIELDS(OtherRolePropDesc, mText);
};

}  // namespace game
