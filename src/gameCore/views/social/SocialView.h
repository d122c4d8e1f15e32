#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"

namespace game {

/// The role's social lists, "SocialView": friends, the black list, enemies, sworn brothers, the spouse and the masters
/// and apprentices, one tab each. Opening it asks for fresh friend and brother lists, at most once every few seconds.
class SocialView : public GameView {
public:
    static constexpr std::string_view kName = "SocialView";
    /// The least real time between two refresh requests, in seconds.
    static constexpr float kRefreshGapSeconds = 5;

    // The colours of a social row's columns while its role is online.
    static constexpr engine::Color DefaultNameColor = engine::Color::FromRgba(0x88E500FF);
    static constexpr engine::Color DefaultProfColor = engine::Color::FromRgba(0xE5C004FF);
    static constexpr engine::Color DefaultLevColor = engine::Color::FromRgba(0xCEC8AAFF);
    static constexpr engine::Color DefaultSexColor = engine::Color::FromRgba(0x16D5CDFF);
    static constexpr engine::Color DefaultFrivalColor = engine::Color::FromRgba(0xC9D516FF);
    static constexpr engine::Color DefaultBrotherDescColor = engine::Color::FromRgba(0xC9D516FF);
    static constexpr engine::Color DefaultBrotherhoodColor = engine::Color::FromRgba(0xC9D516FF);
    static constexpr engine::Color DefaultMentorShipColor = engine::Color::FromRgba(0xC9D516FF);
    static constexpr engine::Color DefaultKilledTimesColor = engine::Color::FromRgba(0x05C905FF);
    static constexpr engine::Color DefaultBeKilledTimesColor = engine::Color::FromRgba(0xC90505FF);
    /// Every column of an offline role.
    static constexpr engine::Color OfflineColor{0.5F, 0.5F, 0.5F, 1};

    /// Asks for the friend and brother lists unless it did within the gap.
    void OnOpend() override;
    /// The close button of its window.
    void OnCloseClicked() { Close(); }

    /// Real time of the last refresh request; 0 before the first.
    float preRequestRefreshListTime = 0;

private:
    DAVO_FIELDS(SocialView, OnCloseClicked);
};

}  // namespace game
