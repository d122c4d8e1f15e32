#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Brothers.h"
#include "gameProtocal/social/Enemies.h"
#include "gameProtocal/social/Friends.h"

namespace game::test {

/// Writes down the script module's main-class calls, with their one integer argument.
class ScriptCalls final : public engine::Object, public HotFix::IHotFixImpl {
public:
    void LoadHotFixAssembly() override {}
    std::any InvokeMethod(std::string_view, std::string_view, const std::any&, HotFix::Args) override { return {}; }
    std::any InvokeMainMethod(std::string_view methodName, HotFix::Args args) override;
    std::any GetMainMethodWithoutParam(std::string_view) override { return {}; }
    void InvokeMainMethodWithoutParam(const std::any&) override {}
    void AddDispatchPacket(std::int32_t) override {}
    bool HasMethod(std::string_view, std::string_view methodName, int paramCount) override {
        return std::ranges::find(methods, std::pair(std::string(methodName), paramCount)) != methods.end();
    }

    std::vector<std::string> calls;
    /// The methods that the module has, each with its number of parameters.
    std::vector<std::pair<std::string, int>> methods;
};

/// The interface root with the social view, a page of each list over a row of its kind, the chat window, the
/// recommendation box with three slots and the popup menu, beside a shell with its message box and tip, over the game
/// channel. The player is kPlayer, with brotherhood 5 and the spouse kSpouse.
class SocialViewsFixture : public ::test::GameChannelTest {
protected:
    static constexpr std::int32_t kPlayer = 1;
    static constexpr std::int32_t kSpouse = 40;
    static constexpr std::int32_t kOwnBrotherhood = 5;
    static constexpr std::size_t kSlots = 3;

    SocialViewsFixture();
    ~SocialViewsFixture() override;

    static std::shared_ptr<nolt::social::tagFriendInfo> Friend(std::int32_t id, bool online, std::int32_t value = 0);
    static void LoadFriends(std::vector<std::shared_ptr<nolt::social::tagFriendInfo>> friends);

    engine::Node& Find(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }
    std::string TextOf(std::string_view path) const;
    /// The control of the list's row at that index, laid out.
    template <class T>
    T& Row(std::string_view listPath, int index = 0) const {
        auto& list = Get<gamebase::CustomListView>(listPath);
        list.LayOutNow();
        return *list.GetItemControl(index)->GetComponent<T>();
    }
    /// The popup menu's entries while it shows; none while it is hidden.
    std::vector<std::string> MenuShown() const;
    bool AsksPlayer() const;
    std::string Question() const;
    std::string TipText() const;

    GameUI* root = nullptr;
    engine::Node* shell = nullptr;
    ScriptCalls script;
};

}  // namespace game::test
