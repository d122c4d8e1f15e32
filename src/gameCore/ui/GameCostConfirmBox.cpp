/*
 * Holds the caller's content and callback from Init until a button is pressed, then passes both on
 * through Answer and closes the box.
 */
#include "gameCore/ui/GameCostConfirmBox.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace game {

DAVO_COMPONENT(GameCostConfirmBox, GameConfirmBox);

void GameCostConfirmBox::Init(std::string_view showText, std::any content, ResultCallback cb) {
    if (mShowText) mShowText->SetText(showText);
    this->content = std::move(content);
    resultCallback = std::move(cb);
}

void GameCostConfirmBox::OnOkClicked() {
    Answer(1);
}

void GameCostConfirmBox::OnCancelClicked() {
    Answer(0);
}

void GameCostConfirmBox::Answer(std::uint8_t result) {
    const bool noRemind = mNoRemind && mNoRemind->IsOn();
    // The callback runs while this box still shows, and Close follows in either case. Another box
    // opened by the callback keeps the manager shown.
    if (resultCallback) resultCallback(result, noRemind, content);
    Close();
}

}  // namespace game
