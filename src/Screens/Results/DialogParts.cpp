#include "Screens/Results/DialogParts.h"

#include "Engine/Animation/Animator.h"
#include "Game/Results/VideoOfferPopUp.h"

namespace zorvan::results {
namespace {

class ExtraRow : public Component {
public:
    /// The button is a part of the panel.
    explicit ExtraRow(Rect& panel) : panel_(panel), size_(panel.SizeDelta()) {}

    void OnEnable() override { panel_.SetSizeDelta(size_ + Vec2{0, RowPitch}); }
    void OnDisable() override { panel_.SetSizeDelta(size_); }

private:
    Rect& panel_;
    Vec2 size_;
};

void Sway(SceneObject& object) {
    object.Add<Animator>().Layer().State("Sway", Clip().Rotation(object, {{0, -5}, {1.5f, 5}, {3, -5}}).Loop());
}

void AddBouncingDots(SceneObject& parent) {
    Clip bounce(1);
    for (const float step : {0.0f, 1.0f, 2.0f}) {
        SceneObject& dot = kit::Picture(parent, "Dot", At({(step - 1) * 76, -8}, Square(42)), "Kit/disc").Object();
        const float start = step * 0.14f;
        bounce.MoveY(dot, {{start, 0}, {start + 0.22f, 28, Ease::Out}, {start + 0.44f, 0, Ease::In}});
    }
    parent.Add<Animator>().Layer().State("Bounce", bounce.Loop());
}

}  // namespace

SceneObject& AddHero(SceneObject& paper, Sprite picture, Mood mood) {
    SceneObject& hero = kit::Group(paper, "Hero", At(anchor::Top, {0, -310}, Square(320)));
    if (mood == Mood::Bright) {
        kit::Sunburst(hero, At({}, Square(520)));
    } else {
        kit::Rounded(hero, "Disc", At({}, Square(390)), theme::Sand, 195);
    }
    SceneObject& entry = kit::Group(hero, "Entry");
    kit::PopIn(entry, 0.1f);
    SceneObject& image = kit::Picture(entry, "Picture", Fill(mood == Mood::Sad ? 20 : 0), std::move(picture)).Object();
    mood == Mood::Bright ? kit::Bob(image) : Sway(image);
    return hero;
}

Text& AddAmount(SceneObject& hero, std::string name) {
    Text& amount = kit::Headline(hero, std::move(name), At({215, -95}, {260, 160}), "", 120);
    amount.GetRect().SetRotation(8);
    kit::PopIn(amount.Object(), 0.3f);
    return amount;
}

LocalizationText& AddMessage(SceneObject& paper, std::string text, float size) {
    return kit::Caption(paper, "Message", At(anchor::Top, {0, -630}, {800, 170}), std::move(text), {.size = size});
}

AnimTButton& AddVideoButton(VideoOfferPopUp& popUp, SceneObject& paper, std::string name, int row, std::string text) {
    AnimTButton& button = kit::TextButton(paper, std::move(name), Row(row), theme::Green, std::move(text), "Kit/video");
    SceneObject& loading = kit::Rounded(kit::FaceOf(button), "loadingGO", Fill(10), theme::Green.face, 32).Object();
    AddBouncingDots(loading);
    loading.SetActive(false);
    popUp.loadingGO = loading;
    return button;
}

void MakeRoomFor(TButton& button, SceneObject& paper) {
    button.Object().Add<ExtraRow>(paper.Parent()->rect);
}

void AddConfettiCannons(SceneObject& parent) {
    for (const float side : {-1.0f, 1.0f}) {
        ParticleStyle& style = kit::Confetti(parent, At({side * 520, -100}, Square(40))).style;
        style.direction = {90 + side * 27 - 24, 90 + side * 27 + 24};
        style.speed = {1000, 3000};
        style.burst = 50;
    }
}

}  // namespace zorvan::results
