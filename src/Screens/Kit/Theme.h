#pragma once

#include "Engine/Core/Color.h"

/// The colours and measures of the game's look, on a canvas of 1080 x 1920.
namespace zorvan::theme {

inline constexpr Color White = Color::White();
inline constexpr Color Ink = Color::Hex(0x2E2A5A);
/// For what is said in passing.
inline constexpr Color SoftInk = Color::Hex(0x6F6A94);
inline constexpr Color Paper = Color::Hex(0xFFF8EC);
inline constexpr Color Sand = Color::Hex(0xF3E6CF);
inline constexpr Color Gold = Color::Hex(0xFFD45A);
/// Marks the row or day that is the player's.
inline constexpr Color Highlight = Color::Hex(0xFFE7A8);
/// Lies over the scene behind a pop-up.
inline constexpr Color Dim = Ink.WithAlpha(0.72f);

/// The colours of a slab: its face, the darker lip below it, and what is written on it.
struct Tone {
    Color face, lip, text = White;

    bool operator==(const Tone&) const = default;
};

/// Go on.
inline constexpr Tone Green{Color::Hex(0x2FA84F), Color::Hex(0x1F7D39)};
/// Rewards and the arcade.
inline constexpr Tone Amber{Color::Hex(0xFFB627), Color::Hex(0xD98A00), Ink};
/// Close, lose.
inline constexpr Tone Coral{Color::Hex(0xF2565B), Color::Hex(0xBF353C)};
/// Titles, and what is current.
inline constexpr Tone Violet{Color::Hex(0x7A5CF0), Color::Hex(0x5539C2)};
inline constexpr Tone Blue{Color::Hex(0x2F8FE8), Color::Hex(0x1E68B3)};
/// Off.
inline constexpr Tone Grey{Color::Hex(0xB9B6CC), Color::Hex(0x918DAB)};
/// Icon buttons, second choices and the faces of cards.
inline constexpr Tone Snow{White, Color::Hex(0xD5D0EC), Ink};
inline constexpr Tone Sheet{Paper, Color::Hex(0xDCC8A0), Ink};

struct Gradient {
    Color top, bottom;
};

/// Behind the splash, the loading screen and the menu.
inline constexpr Gradient Brand{Color::Hex(0x6A4FE0), Color::Hex(0x2F8FE8)};

inline constexpr float Lip = 14;
inline constexpr float PanelWidth = 920;
inline constexpr float PanelCorner = 64;
inline constexpr float IconButtonSize = 132;
/// From the edges of the stage to the middle of a button in its corner.
inline constexpr float CornerInset = 106;
/// Left free at the bottom of the menu, the map and the game scenes.
inline constexpr float BannerHeight = 130;
inline constexpr float SmallestText = 34;
inline constexpr float SmallestTapTarget = 120;

/// The sort orders of canvases.
namespace order {
inline constexpr int Scene = 0, AdvancedPopUp = 100, Chest = 200, Coins = 300, LoadingCover = 400;
inline constexpr int StandardPopUp = 500, Toast = 600, Device = 700;
}  // namespace order

}  // namespace zorvan::theme
