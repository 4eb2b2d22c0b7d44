#pragma once

#include <array>

#include "Engine/Core/Callback.h"
#include "Platform/Services/AdService.h"
#include "Screens/Kit/Theme.h"

/// The looks of the house ads. Each builder makes `root` a canvas above the whole game.
namespace zorvan {

class SceneObject;

/// What an ad shows.
struct AdTip {
    const char* text;
    const char* picture;
    theme::Gradient background;
    /// Whether the player can follow the tip yet, when it points at something that comes later.
    bool (*applies)() = nullptr;
};

/// The light bulb gives nothing but a video offer to a player who holds no hint and has not yet been handed the first
/// ones by the hint tutorial.
bool HintsHandedOut();

/// The first applies to every player.
inline constexpr std::array AdTips{
    AdTip{"<AD_TIP_STREAK>", "Large/party-popper", {Color::Hex(0x1FA7B8), Color::Hex(0x2563C9)}},
    AdTip{"<AD_TIP_HINT>", "Large/light-bulb", {Color::Hex(0x8A4FE0), Color::Hex(0x4536B8)}, &HintsHandedOut},
    AdTip{"<AD_TIP_GIFT>", "Large/wrapped-gift", {Color::Hex(0x2DB57F), Color::Hex(0x16808C)}},
    AdTip{"<AD_TIP_CORNERS>", "Large/fox", {Color::Hex(0x3A9BEA), Color::Hex(0x5B49D6)}},
    AdTip{"<AD_TIP_ARCADE>", "Large/joystick", {Color::Hex(0xFF9A3D), Color::Hex(0xE2466F)}},
    AdTip{"<AD_TIP_LEAGUES>", "Large/trophy", {Color::Hex(0xE2559C), Color::Hex(0x7440CF)}},
};

/// Real seconds that a rewarded ad has to stay open.
inline constexpr float RewardedAdSeconds = 5;

void BuildBannerAd(SceneObject& root, const AdTip& tip, platform::AdSize size, platform::AdPosition position);
/// These two stop game time and take all input. `close` has to destroy `root`.
void BuildInterstitialAd(SceneObject& root, const AdTip& tip, const Action& close);
void BuildRewardedAd(SceneObject& root, const AdTip& tip, const Action& close, const Action& reward);

}  // namespace zorvan
