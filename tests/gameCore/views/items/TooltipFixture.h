#pragma once

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Toolkit.h"
#include "gameBase/BundleShelf.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/GameTextPopupBox.h"

namespace game::test {

/// The in-game root on a 1280 × 720 screen with the world's touch layer at the bottom, a chat view "ChatView" with its
/// input, four controls of 64 × 64 and both tooltips. Each control lies in one quarter of the screen: `slotUR`
/// at (1000, 600), `slotUL` at (200, 600), `slotLR` at (1000, 100) and `slotLL` at (200, 100). The item tooltip's
/// panel is 300 wide, with 100 above its description, a gap of 5 under it, a least height of 130 and a greatest of
/// 560; the text tooltip's is 300 wide and at least 150 high. The item table has a potion (1003), a sword (9100101),
/// and a chest (3001) whose introduction is blank. Bundles start only when a test asks for them.
class TooltipFixture : public gamebase::BundleShelf {
protected:
    static constexpr std::int32_t kPotion = 1003;
    static constexpr std::int32_t kSword = 9100101;
    static constexpr std::int32_t kChest = 3001;

    TooltipFixture();
    ~TooltipFixture() override;

    engine::Node& Find(std::string_view path) const;
    engine::RectNode& Rect(std::string_view path) const { return *engine::RectNode::From(&Find(path)); }
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }

    std::string Text(std::string_view path) const;
    /// A press that is not let go.
    void Press(engine::Vec2 point);
    void Tap(engine::Vec2 point);
    /// Where a node lies on the screen.
    static engine::Rect OnScreen(const engine::RectNode& node);
    static engine::Vec2 MiddleOf(const engine::RectNode& node) { return OnScreen(node).Center(); }

    /// A bag slot holding that item; equipment gets a record with that durability.
    static std::shared_ptr<GameItemGrid> Slot(nolt::tagItem item, std::uint8_t maxDurability = 0);

    engine::Screen screen{engine::IVec2(1280, 720)};
    engine::Input input;
    engine::Toolkit toolkit{input};
    GameUI& root;
    GameItemPopupBox& itemBox;
    GameTextPopupBox& textBox;
};

}  // namespace game::test
