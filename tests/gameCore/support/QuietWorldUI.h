#pragma once

#include <cstdint>
#include <string_view>

#include "gameCore/world/GameWorldUI.h"

namespace test {

/// An interface that has a root and no views and lets every call pass; a test overrides what it watches.
class QuietWorldUI : public game::GameWorldUI {
public:
    bool HasRoot() const override { return true; }
    bool FindView(std::string_view /*name*/) const override { return false; }
    void AfterGameSceneChanged(const game::data::config::SceneTmpl* /*st*/) override {}
    void BeforeGameSceneChanged(std::uint8_t /*crossType*/) override {}
    void RefreshAutoFightStateShow() override {}
    void ShowRecord(std::string_view /*text*/, bool /*collapse*/) override {}
};

}  // namespace test
