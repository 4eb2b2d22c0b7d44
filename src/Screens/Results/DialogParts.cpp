/*
 * Supplies the parts that several result pop-ups share: a tilted amount beside the picture, a
 * video button with its loading cover, a panel that grows with a button, and confetti from both
 * sides.
 */
#include "Screens/Results/DialogParts.h"

#include "Game/Results/VideoOfferPopUp.h"

namespace zorvan::results {
namespace {

class ExtraRow : public Component {
public:
    /// The button is a part of the panel.
    explicit ExtraRow(Rect& panel) : panel_(panel), size_(panel.SizeDelta()) {}

    void OnEnable() override { panel_.SetSizeDelta(size_ + Vec2{0, kit::RowPitch}); }
    void OnDisable() override { panel_.SetSizeDelta(size_); }

private:
    Rect& panel_;
    // The height before any growth. Both methods set the size from it instead of adding to the
    // current one, so enabling twice still gives one extra row, not two.
    Vec2 size_;
};

}  // namespace

Text& AddAmount(SceneObject& hero, std::string name) {
    Text& amount = kit::Headline(hero, std::move(name), At({215, -95}, {260, 160}), "", 120);
    amount.GetRect().SetRotation(8);
    kit::PopIn(amount.Object(), 0.3f);
    return amount;
}

AnimTButton& AddVideoButton(VideoOfferPopUp& popUp, SceneObject& paper, std::string name, int row, theme::Tone tone,
                            std::string text) {
    AnimTButton& button = kit::TextButton(paper, std::move(name), kit::Row(row), tone, std::move(text), "Kit/video");
    // The cover lies over the button's face and starts hidden. A pop-up has a single `loadingGO`,
    // so a second video button in the same pop-up would replace the first one's cover there.
    SceneObject& loading = kit::Rounded(kit::FaceOf(button), "loadingGO", Fill(10), tone.face, 32).Object();
    kit::WaitingRing(loading, "Ring", At({}, Square(104)), tone.text);
    loading.SetActive(false);
    popUp.loadingGO = loading;
    return button;
}

void MakeRoomFor(TButton& button, SceneObject& paper) {
    // It is the paper's parent that grows, so the paper must already sit in its panel, at its
    // normal height, when this is called.
    button.Object().Add<ExtraRow>(paper.Parent()->rect);
}

void AddConfettiCannons(SceneObject& parent) {
    for (const float side : {-1.0f, 1.0f}) {
        Particles& cannon = kit::Confetti(parent, At({side * 520, -100}, Square(40)));
        // Behind the panel, so that the paper bursts out around it and never covers its words.
        cannon.Object().MoveToBack();
        ParticleStyle& style = cannon.style;
        // A spread of 44 around 90, turned by 12 to each side: 80 to 124 for the left cannon and
        // 56 to 100 for the right.
        style.direction = {90 - side * 12 - 22, 90 - side * 12 + 22};
        style.speed = {1000, 3000};
        style.burst = 50;
    }
}

}  // namespace zorvan::results
