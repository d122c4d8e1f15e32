#pragma once

#include "engine/render/Sprite.h"

/// The colours and sprites of the widget gallery. Each call paints anew.
namespace test::art {

using SpritePtr = std::shared_ptr<engine::Sprite>;

constexpr engine::Color Rgb(std::uint32_t rgb) {
    return engine::Color::FromRgba(rgb << 8 | 0xFF);
}

inline constexpr engine::Color kParchment = Rgb(0xE4DCC8);
inline constexpr engine::Color kMuted = Rgb(0x8F95A3);
inline constexpr engine::Color kGold = Rgb(0xDDB96E);
inline constexpr engine::Color kBlood = Rgb(0xC8473F);
inline constexpr engine::Color kMana = Rgb(0x4C86D8);
inline constexpr engine::Color kMoss = Rgb(0x69B56B);
inline constexpr engine::Color kArcane = Rgb(0xA277DD);

SpritePtr Backdrop();

// To be sliced.

/// Its shadow reaches this far beyond the frame.
inline constexpr float kPanelShadow = 10;
SpritePtr Panel();
SpritePtr GoldButton();
SpritePtr StoneButton();
/// A sunken field.
SpritePtr Well();
SpritePtr Popup();
/// Grey, for tinting.
SpritePtr Bar();

// To be drawn at their own size.

SpritePtr Rule();
SpritePtr Diamond();
SpritePtr Check();
SpritePtr RoundWell();
SpritePtr Dot();
SpritePtr Knob();
SpritePtr Chevron();

SpritePtr Potion(int size, engine::Color liquid);
SpritePtr Gem(int size, engine::Color color);
SpritePtr Orb(int size, engine::Color color);
SpritePtr Sword(int size);
SpritePtr Shield(int size);
SpritePtr Coin(int size);
SpritePtr Ring(int size);
SpritePtr Scroll(int size);
SpritePtr Flame(int size);
SpritePtr DoorKey(int size);

}  // namespace test::art
