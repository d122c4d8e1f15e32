#pragma once

#include <any>
#include <cstdint>
#include <string_view>

#include "engine/base/Callback.h"
#include "gameCore/ui/GameConfirmBox.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

namespace game {

/// Asks before a cost, with a switch not to ask again; the caller keeps that choice.
class GameCostConfirmBox : public GameConfirmBox {
public:
    /// 1 for yes and 0 for no, the state of the switch, and the caller's content.
    using ResultCallback = engine::Callback<void(std::uint8_t result, bool noRemind, const std::any& content)>;

    static constexpr std::string_view kName = "GameCostConfirmBox";

    void Init(std::string_view showText, std::any content, ResultCallback cb);
    void OnOkClicked();
    void OnCancelClicked();

private:
    void Answer(std::uint8_t result);

    engine::Ref<engine::Label> mShowText;
    engine::Ref<engine::Toggle> mNoRemind;
    ResultCallback resultCallback;
    std::any content;

    DAVO_FIELDS(GameCostConfirmBox, mShowText, mNoRemind, OnOkClicked, OnCancelClicked);
};

}  // namespace game
