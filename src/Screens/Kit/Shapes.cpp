/*
 * Builds the basic pieces of a screen, each on a new child object placed by Group. The image
 * helpers add an Image to that child, and the rounded ones go through Sliced to choose a baked
 * corner sprite. Slabs and cards are stacked from these helpers, where a later sibling is drawn
 * over an earlier one, so the order of the calls matters.
 */
#include "Screens/Kit/Shapes.h"

#include <bit>

#include <fmt/core.h>

#include "Screens/Kit/Motion.h"

namespace zorvan::kit {
namespace {

/// Corners are cut from the baked size that is nearest, so that they stay smooth.
Image& Sliced(SceneObject& object, std::string_view shape, Color color, float radius, float smallest, float largest) {
    // Rounds up to a power of two, after the fraction is dropped: radius 44 gives 33 and so 64,
    // while radius 43 gives 32 and stays there. The limits must be powers of two themselves, or
    // rounding could pass the largest.
    const unsigned baked = std::bit_ceil(static_cast<unsigned>(std::clamp(radius * 0.75f, smallest, largest)));
    Image& image = object.Add<Image>(Sprite(fmt::format("Kit/{}-{}", shape, baked)), color);
    image.SetBorderWidth(radius);
    return image;
}

// Corner and lip grow with the card: a width of 250 gives a radius of 40 and a lip of 12.5. The
// place needs a fixed width, because in a stretched one size.x is just the difference from the
// parent.
Slab CardSlab(SceneObject& parent, std::string name, Place place, theme::Tone tone) {
    return AddSlab(parent, std::move(name), place, tone, place.size.x * 0.16f, place.size.x * 0.05f);
}

}  // namespace

SceneObject& Group(SceneObject& parent, std::string name, Place place) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.rect.SetAnchors(place.anchorMin, place.anchorMax).SetPosition(place.position).SetSizeDelta(place.size);
    return object;
}

Image& Picture(SceneObject& parent, std::string name, Place place, Sprite sprite, Color tint) {
    Image& image = Group(parent, std::move(name), place).Add<Image>(std::move(sprite), tint);
    image.SetPreserveAspect(true);
    return image;
}

Image& Plain(SceneObject& parent, std::string name, Place place, Color color) {
    return Group(parent, std::move(name), place).Add<Image>(Sprite(), color);
}

Image& Rounded(SceneObject& parent, std::string name, Place place, Color color, float radius) {
    return Sliced(Group(parent, std::move(name), place), "round", color, radius, 8, 128);
}

Image& Frame(SceneObject& parent, std::string name, Place place, Color color, float radius) {
    return Sliced(Group(parent, std::move(name), place), "frame", color, radius, 16, 32);
}

Slab AddSlab(SceneObject& parent, std::string name, Place place, theme::Tone tone, float radius, float lip) {
    SceneObject& root = Group(parent, std::move(name), place);
    // Braces evaluate from left to right, so the lip is made first and the face covers it. Both
    // are shorter than the root by `lip`: at a height of 132 and a lip of 14 each is 118 high, and
    // 14 of the lip shows below the face.
    return {root, Rounded(root, "Lip", Fill({.top = lip}), tone.lip, radius),
            Rounded(root, "Face", Fill({.bottom = lip}), tone.face, radius)};
}

Image& Rays(SceneObject& parent, Place place, Color color) {
    return Picture(parent, "Rays", place, "Kit/rays", color);
}

Image& Sunburst(SceneObject& parent, Place place, Color color) {
    Image& rays = Rays(parent, place, color);
    Spin(rays.Object(), 24);
    return rays;
}

SceneObject& CardFace(SceneObject& parent, std::string name, Place place, Sprite picture) {
    const Slab card = CardSlab(parent, std::move(name), place, theme::Snow);
    Picture(card.face.Object(), "Picture", Fill(place.size.x * 0.12f), std::move(picture));
    return card.root;
}

SceneObject& CardBack(SceneObject& parent, std::string name, Place place, theme::Tone tone, Sprite icon) {
    const Slab card = CardSlab(parent, std::move(name), place, tone);
    // The insets are shares of the width, so the design keeps its proportions: at 250 the border
    // lies 17.5 inside the face and the icon is left a width of 115.
    const float side = place.size.x;
    Frame(card.face.Object(), "Border", Fill(side * 0.07f), theme::White.WithAlpha(0.4f), side * 0.11f);
    Picture(card.face.Object(), "Icon", Fill(side * 0.27f), std::move(icon), theme::White.WithAlpha(0.6f));
    return card.root;
}

}  // namespace zorvan::kit
