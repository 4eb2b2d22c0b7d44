#pragma once

#include <string>

#include "Engine/UI/Image.h"
#include "Screens/Kit/Place.h"
#include "Screens/Kit/Theme.h"

namespace zorvan::kit {

/// An object that draws nothing, to hold others or components.
SceneObject& Group(SceneObject& parent, std::string name, Place place = Fill());

/// A sprite that keeps its proportions.
Image& Picture(SceneObject& parent, std::string name, Place place, Sprite sprite, Color tint = theme::White);
/// A rectangle with square corners.
Image& Plain(SceneObject& parent, std::string name, Place place, Color color);
/// A rectangle with round corners; a radius of half its height makes a pill, or a disc.
Image& Rounded(SceneObject& parent, std::string name, Place place, Color color, float radius);
/// The outline of one.
Image& Frame(SceneObject& parent, std::string name, Place place, Color color, float radius);

/// A rounded face above a darker lip. What belongs on the slab goes under `face`.
struct Slab {
    SceneObject& root;
    Image& lip;
    Image& face;
};
Slab AddSlab(SceneObject& parent, std::string name, Place place, theme::Tone tone, float radius,
             float lip = theme::Lip);

/// Rays that fan out from the middle of `place`.
Image& Rays(SceneObject& parent, Place place, Color color = theme::Gold.WithAlpha(0.6f));
/// Slowly turning rays, for behind a prize.
Image& Sunburst(SceneObject& parent, Place place, Color color = theme::Gold.WithAlpha(0.6f));

/// Cards for decoration: face up with a picture, or face down with an icon.
SceneObject& CardFace(SceneObject& parent, std::string name, Place place, Sprite picture);
SceneObject& CardBack(SceneObject& parent, std::string name, Place place, theme::Tone tone, Sprite icon);

}  // namespace zorvan::kit
