#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamebase {
class CustomGridView;
class CustomListView;
}  // namespace gamebase

namespace game {

/// The server list of the login scene: the zones down the side, and a grid of the chosen zone's servers, each with
/// its state. A tap on a server chooses it.
class ServerListView : public engine::Component {
public:
    /// Fills the zones from the server list, if there is one, and chooses the last of them to start with: the servers
    /// entered before, when there are any.
    void InitView();
    void SetSelectArea(std::string_view areaName);
    void RefreshServList();
    void CloseView();

    const std::optional<std::string>& SelectAreaName() const { return mSelectAreaName; }
    const std::optional<std::string>& InitSelectAreaName() const { return mInitSelectAreaName; }

    engine::Ref<gamebase::CustomListView> areaList;
    engine::Ref<gamebase::CustomGridView> servList;

private:
    void OnStart() override;

    std::optional<std::string> mSelectAreaName;
    std::optional<std::string> mInitSelectAreaName;

    DAVO_FIELDS(ServerListView, areaList, servList, CloseView);
};

}  // namespace game
