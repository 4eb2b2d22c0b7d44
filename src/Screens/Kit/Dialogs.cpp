/*
 * Fills a dialog's paper: a hero picture, a message, a scrolling list, a notice for an empty list
 * and a waiting ring. The parts stand at fixed offsets that are matched to each other, mostly
 * measured from the top of the paper. What moves gets an animator of its own, so motions that
 * combine are put on nested objects.
 */
#include "Screens/Kit/Dialogs.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Layout/LayoutGroups.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Screens/Kit/Motion.h"

namespace zorvan::kit {
namespace {

void Sway(SceneObject& object) {
    object.Add<Animator>().Layer().State("Sway", Clip().Rotation(object, {{0, -5}, {1.5f, 5}, {3, -5}}).Loop());
}

}  // namespace

SceneObject& AddHero(SceneObject& paper, Sprite picture, Mood mood) {
    SceneObject& hero = Group(paper, "Hero", At(anchor::Top, {0, -310}, Square(320)));
    if (mood == Mood::Bright) {
        Sunburst(hero, At({}, Square(520)));
    } else {
        Rounded(hero, "Disc", At({}, Square(390)), theme::Sand, 195);
    }
    // The entry grows while the picture inside it bobs or sways; each motion adds an animator, so
    // they cannot share one object.
    SceneObject& entry = Group(hero, "Entry");
    PopIn(entry, 0.1f);
    SceneObject& image = Picture(entry, "Picture", Fill(mood == Mood::Sad ? 20 : 0), std::move(picture)).Object();
    mood == Mood::Bright ? Bob(image) : Sway(image);
    return hero;
}

LocalizationText& AddMessage(SceneObject& paper, std::string text, int lines, float size) {
    // Three lines give a height of 170, reaching from 540 to 710 below the paper's top. The upper
    // edge stays put and further lines extend downwards.
    const float height = lines * 60 - 10;
    return Caption(paper, "Message", At(anchor::Top, {0, -540 - height / 2}, {800, height}), std::move(text),
                   {.size = size});
}

ScrollView& AddList(SceneObject& window, std::string name, float width, float spacing) {
    window.Add<Graphic>().catchesTaps = true;
    window.Add<Mask>();
    SceneObject& rows = Group(window, std::move(name), At(anchor::Top, {}, {width, 0}));
    // The height starts at 0 and is left to the fitter; with the pivot at the top, added rows
    // extend the column downwards.
    rows.rect.SetPivot(anchor::Top);
    rows.Add<StackLayout>(Axis::Vertical, spacing).padding = {.top = 24, .bottom = 16};
    rows.Add<SizeFitter>();
    ScrollView& view = window.Add<ScrollView>();
    view.content = rows;
    return view;
}

SceneObject& AddEmptyNotice(SceneObject& parent, std::string name, Sprite picture, std::string heading,
                            std::string advice) {
    SceneObject& notice = Group(parent, std::move(name));
    Sunburst(notice, At({0, 150}, Square(640)));
    Bob(Picture(notice, "Picture", At({0, 150}, Square(350)), std::move(picture)).Object());
    Caption(notice, "Heading", At({0, -220}, {800, 100}), std::move(heading), {.size = 62});
    Caption(notice, "Advice", At({0, -350}, {760, 130}), std::move(advice),
            {.size = 46, .color = theme::SoftInk, .alignment = anchor::Top});
    return notice;
}

SceneObject& WaitingRing(SceneObject& parent, std::string name, Place place, Color color) {
    constexpr int Dots = 8;
    SceneObject& ring = Group(parent, std::move(name), place);
    // Counting from 1 keeps the last dot at full weight, back at the top, with the faintest next
    // to it clockwise. As the ring turns clockwise, the heaviest dot leads and the others fade out
    // behind it. Its centre at 0.38 and radius of 0.12 just reach the edge of the place.
    for (int dot = 1; dot <= Dots; ++dot) {
        const float weight = float(dot) / Dots, side = place.size.x;
        const Place spot = At(Vec2{0, side * 0.38f}.Rotated(-360 * weight), Square(side * Lerp(0.12f, 0.24f, weight)));
        Picture(ring, "Dot", spot, "Kit/disc", color.WithAlpha(Lerp(0.2f, 1.0f, weight)));
    }
    Spin(ring, 1.1f);
    return ring;
}

}  // namespace zorvan::kit
