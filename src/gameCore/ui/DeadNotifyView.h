#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameCore/ui/GameView.h"
#include "gameCore/world/GameWorldUI.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// The notice that the player has died: who killed them, and the ways back to life that apply here. Each choice asks
/// the server once and closes the notice. It lies under the view root from the start, since it is only ever found.
class DeadNotifyView : public GameView {
public:
    using Killer = GameWorldUI::DeadKiller;

    static constexpr std::string_view kViewName = "DeadNotifyView";

    /// Finds the notice under the interface root and shows it filled; nothing without the root or the notice. The
    /// killer, copied at the death, may be null.
    static void Open(const Killer* killer, bool isNormalRelive, std::optional<std::string_view> appendInfo);

    /// Fills the text and the buttons and brings the notice to the top.
    void InitShow(const Killer* killer, bool isNormalRelive, std::optional<std::string_view> appendInfo);
    /// The message for that killer (null: nobody named).
    static std::string BuildContent(const Killer* killer, std::optional<std::string_view> appendInfo);

    void OnGoHomeReliveClicked();
    void OnQRSafeReliveClicked();
    void OnQRReliveClicked();

    engine::Ref<engine::Label> contentText;
    engine::Ref<engine::Button> goHomeBtn;
    engine::Ref<engine::Button> qrSafeBtn;
    engine::Ref<engine::Button> qrBtn;

private:
    void SendRevive(std::int32_t reviveType);

    DAVO_FIELDS(DeadNotifyView, contentText, goHomeBtn, qrSafeBtn, qrBtn, OnGoHomeReliveClicked, OnQRSafeReliveClicked,
                OnQRReliveClicked);
};

}  // namespace game
