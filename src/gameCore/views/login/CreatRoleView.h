#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/actors/RoleCreateAvatar.h"
#include "gameProtocal/login/RoleList.h"

namespace engine {
class InputField;
class Node;
}  // namespace engine

namespace gamebase {
class TabView;
}  // namespace gamebase

namespace game {

class GameAvatar;
class LoginRoleView;

/// The creation page of the role screen: a class and a sex to choose, a preview dressed in the chosen class's look,
/// the class's description and a name for the new role.
class CreatRoleView : public engine::Component {
public:
    void Show();
    void Hide();
    /// Back to the selection page.
    void CloseView();
    void OnProfSelectChanged();
    void OnSexSelectChanged();
    void OnRandomNameClicked();
    void OnStartGameClicked();
    void RefreshRoleAvatar();
    void RefreshProfDesc();
    /// The first preset of that class and sex, or null.
    const RoleCreateAvatar* GetAvatarShow(std::int32_t prof, std::uint8_t sex) const;

    /// 1 warrior, 2 mage, 3 taoist, 4 assassin.
    std::int32_t SelectedProf() const;
    /// The first sex tab is the man's.
    std::uint8_t SelectedSex() const;

    engine::Ref<gamebase::TabView> profSelector;
    engine::Ref<gamebase::TabView> sexSelector;
    engine::Ref<engine::InputField> nameInput;
    std::vector<RoleCreateAvatar> createShowAvatars;
    std::vector<engine::Ref<engine::Node>> profDesc;
    engine::Ref<GameAvatar> avatar;

private:
    LoginRoleView* ParentRoleView() const;
    void OnCreateRole(const nolt::NET_SIS_create_role* reply);

    DAVO_FIELDS(CreatRoleView, profSelector, sexSelector, nameInput, createShowAvatars, profDesc, avatar, CloseView,
                OnProfSelectChanged, OnSexSelectChanged, OnRandomNameClicked, OnStartGameClicked);
};

}  // namespace game
