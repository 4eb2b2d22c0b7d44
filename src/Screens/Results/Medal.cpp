/*
 * Builds the league medal and the animator that drives it. `AddMedal` lets a short-lived
 * `MedalRig` fill three layers: layer 0 moves the medal, layer 1 picks the picture of the league,
 * and layer 2 runs a gleam across it. The layers work side by side and are steered by the
 * animator's values `LevelUp`, `LeagueChange` and `League`. The clips clear the first two
 * themselves once they have served.
 */
#include "Engine/Animation/Animator.h"
#include "Screens/Results/LeagueView.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan::results {
namespace {

/// The parts of the medal, and the clips that move them.
class MedalRig {
public:
    // The halo is made in the initializer list and the picture in the body, so the halo lies
    // behind the medal. `Fill(-75)` lets the rays reach 75 beyond each side.
    MedalRig(SceneObject& root, Animator& animator)
        : root_(root), animator_(animator), rays_(kit::Group(root, "Halo")) {
        kit::Sunburst(rays_, Fill(-75));
        picture_ = kit::Picture(root, "Picture", Fill(), Leagues[0].medal);
    }

    void AddMoves(AnimatorLayer& layer) {
        Particles& stars = AddStars();
        Particles& confetti = kit::Confetti(root_, At({}, {300, 60}));
        // This confetti would otherwise burst as soon as the medal appears; here it is played by
        // the `NewLeague` clip alone.
        confetti.style.playOnEnable = false;
        // Brings the medal, made in the constructor, in front of the stars and confetti. The
        // ribbons are added after this, so they lie over the medal.
        picture_->Object().MoveToFront();
        SceneObject& newDivision = AddRibbon("<NEW_DIVISION>", theme::Blue);
        SceneObject& newLeague = AddRibbon("<NEW_LEAGUE>", theme::Coral);

        // Also hides both ribbons at the start, so one left over from an earlier cheer does not
        // show again. `Appearing` falls at 0.25, a little before the movement ends at 0.35.
        layer.State("Appear", Pose({{0, 0}, {0.35f, 1, Ease::OutBack}}, {{0, -30}, {0.35f, 0}}, {{0, 0}, {0.35f, 1}})
                                  .Active(newDivision, 0)
                                  .Active(newLeague, 0)
                                  .At(0, Sets("Appearing", true))
                                  .At(0.25f, Sets("Appearing", false)));
        layer.State(
            "Crouch",
            Pose({{0, 1}, {0.2f, 0.75f}}, {{0, 0}, {0.2f, 10}}, {{0, 1}, {0.2f, 0.7f}}).AtEnd(Sets("LevelUp", false)));
        layer.State("Vanish", Pose({{0, 1}, {0.12f, 1.12f}, {0.45f, 0, Ease::In}}, {{0, 0}, {0.45f, 360, Ease::In}},
                                   {{0, 1}, {0.45f, 0}})
                                  .At(0, {Nobody, [] { SoundSystem::Play("premagic"); }})
                                  .AtEnd(Sets("LevelUp", false)));
        // Starts at 0.75 and 10 degrees, where `Crouch` leaves the medal, so the two clips join
        // without a jump. `NewLeague` starts at 0 for the same reason, after `Vanish`.
        layer.State("NewDivision",
                    Cheer(0.75f, 1.25f, newDivision, stars).At(0, {Nobody, [] { SoundSystem::Play("new_level"); }}));
        layer.State("NewLeague", Cheer(0, 1.5f, newLeague, stars)
                                     .At(0, {Nobody, [] { SoundSystem::Play("magic"); }})
                                     .At(0.1f, {&confetti, &Particles::Play})
                                     .At(0.2f, Sets("LeagueChange", false))
                                     .At(0.6f, {&confetti, &Particles::Play}));
        // Listed before the way to `Crouch`, whose single condition also holds when the league
        // changes. With both flags set the medal should vanish, not crouch.
        layer.Go("Appear", "Vanish").If("LevelUp").If("LeagueChange");
        layer.Go("Appear", "Crouch").If("LevelUp");
        layer.Go("Crouch", "NewDivision").AfterClip();
        layer.Go("Vanish", "NewLeague").AfterClip();
    }

    // The state of each league is entered when `League` equals its index in `Leagues`, from 0 for
    // bronze to 4 for diamond, whichever state came before. Reordering the table therefore changes
    // which number means which medal. The action may hold `league` by reference because the table
    // lives as long as the program.
    void AddLeagues(AnimatorLayer& layer) {
        layer.State("None", Clip().Active(picture_->Object(), 0));
        for (int index = 0; const League& league : Leagues) {
            const Action wear(picture_.Get(), [image = picture_, &league] { image->SetSprite(league.medal); });
            layer.State(league.name, Clip().Active(picture_->Object(), 1).At(0, wear));
            layer.GoFromAny(league.name).If("League", index++);
        }
    }

    void AddGleam(AnimatorLayer& layer) {
        picture_->SetShineWidth(0.22f);
        // The shine crosses from -0.4 to 1.4, so it starts and ends outside the picture. It moves
        // between 0.4 and 1.2 and rests for the remainder of the 3 that the loop lasts.
        const Curve across{{0.4f, -0.4f}, {1.2f, 1.4f}};
        layer.State("Gleam", Clip(3).Track({picture_.Get(), &Image::SetShineLocation}, across).Loop());
    }

private:
    // Captures the animator and not `this`, since the rig is gone once `AddMedal` returns while
    // the clips live on. `flag` is kept as a bare pointer, so it must be a string literal or live
    // as long.
    Action Sets(const char* flag, bool value) const {
        return {&animator_, [&animator = animator_, flag, value] { animator.SetBool(flag, value); }};
    }

    Clip Pose(Curve scale, Curve degrees, Curve raysScale) const {
        SceneObject& medal = picture_->Object();
        return Clip()
            .Scale(medal, std::move(scale))
            .Rotation(medal, std::move(degrees))
            .Scale(rays_, std::move(raysScale));
    }

    /// The medal leaps from one scale over another and settles, among stars and behind a ribbon.
    Clip Cheer(float from, float peak, SceneObject& ribbon, Particles& stars) const {
        // For a new division the medal goes from 0.75 to 1.25 at 0.22 and back to 1 at 0.6, while
        // the rays peak later and higher, at 1.45, and settle at 1.2.
        return Pose({{0, from}, {0.22f, peak, Ease::Out}, {0.6f, 1, Ease::OutBack}},
                    {{0, 10}, {0.22f, -7}, {0.42f, 4}, {0.6f, 0}},
                    {{0, from}, {0.25f, peak + 0.2f, Ease::Out}, {1.2f, 1}})
            .Active(ribbon, 1)
            .At(0.05f, {&stars, &Particles::Play});
    }

    SceneObject& AddRibbon(std::string text, theme::Tone tone) {
        const kit::Slab ribbon = kit::AddSlab(root_, "Ribbon", At(anchor::Bottom, {0, 50}, {560, 100}), tone, 46, 9);
        kit::Caption(ribbon.face.Object(), "Caption", Fill({28, 4, 28, 4}), std::move(text),
                     {.size = 52, .color = tone.text});
        ribbon.root.rect.SetRotation(4);
        kit::PopIn(ribbon.root, 0.15f);
        ribbon.root.SetActive(false);
        return ribbon.root;
    }

    Particles& AddStars() {
        return kit::Group(root_, "Stars", At({}, Square(120)))
            .Add<Particles>(ParticleStyle{.sprite = "Icons/star",
                                          .lifetime = 1.1f,
                                          .size = {44, 96},
                                          .speed = {800, 1700},
                                          .gravity = {0, -700},
                                          .drag = 3,
                                          .burst = 24});
    }

    SceneObject& root_;
    Animator& animator_;
    SceneObject& rays_;
    Handle<Image> picture_;
};

}  // namespace

Animator& AddMedal(SceneObject& parent, Place place) {
    SceneObject& root = kit::Group(parent, "Medal", place);
    Animator& animator = root.Add<Animator>();
    MedalRig rig(root, animator);
    rig.AddMoves(animator.Layer(0));
    rig.AddLeagues(animator.Layer(1));
    rig.AddGleam(animator.Layer(2));
    // Hidden only after the layers are complete.
    root.SetActive(false);
    return animator;
}

}  // namespace zorvan::results
