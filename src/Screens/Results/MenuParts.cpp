/*
 * Builds two buttons: the arcade button with its lives and countdown, and the league button that
 * wears the player's medal and opens the statistics. The arcade button carries an
 * `ArcadeButtonUI`, whose fields are filled here so that it can update the texts and the heart.
 * The league button keeps itself up to date through `CurrentMedal`, which compares the profile's
 * rank on each frame.
 */
#include "Screens/Results/MenuParts.h"

#include "Game/Arcade/ArcadeButtonUI.h"
#include "Game/Results/StaticsController.h"
#include "Screens/Results/LeagueView.h"
#include "ZorvanPlugins/Experience/LeagueRule.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"

namespace zorvan {
namespace {

void AddLives(SceneObject& face, ArcadeButtonUI& arcade) {
    const kit::Slab lives = kit::AddSlab(face, "Lives", At(anchor::TopRight, {-36, -2}, {164, 88}), theme::Snow, 40, 7);
    SceneObject& root = lives.root;
    arcade.enableSprite = "Icons/red-heart";
    arcade.disableSprite = "Icons/broken-heart";
    // Starts from `enableSprite`, so the sprites have to be set before the picture is made.
    arcade.image = kit::Picture(root, "image", At(anchor::Left, {48, 2}, Square(58)), arcade.enableSprite);
    arcade.totalCoinsText = kit::Caption(root, "totalCoinsText", Fill({78, 0, 14, 7}), "", {.size = 52});
}

void AddLifeCountdown(SceneObject& face, ArcadeButtonUI& arcade) {
    SceneObject& pill = kit::Rounded(face, "timerGO", At(anchor::Bottom, {0, -14}, {360, 58}), theme::Ink, 29).Object();
    // The pill holds the heart and both texts, so switching this one object shows or hides the
    // whole countdown.
    arcade.timerGO = pill;
    kit::Picture(pill, "Heart", At(anchor::Left, {42, -1}, Square(38)), "Icons/red-heart");
    arcade.timerCountText = kit::Caption(pill, "timerCountText", At(anchor::Left, {100, 0}, {76, 54}), "",
                                         {.size = 36, .color = theme::Gold});
    arcade.timerText =
        kit::Caption(pill, "timerText", Fill({.left = 136, .right = 16}), "", {.size = 36, .color = theme::White});
}

/// Keeps an image on the medal of the player's league.
class CurrentMedal : public Component {
public:
    explicit CurrentMedal(Image& image) : image_(image) {}

    // Does the first check at once, so the right medal need not wait for the next frame.
    void OnStart() override { OnFrame(); }
    void OnFrame() override {
        const Profile* profile = GameFlow::CurrentProfile();
        // Without a profile it returns before `rank_` is touched. Otherwise the new rank is stored
        // and the old one compared: from 0 to 7 the first frame goes on and sets the medal, and
        // the next finds 7 equal to 7 and stops. A profile at rank 0 never differs from the
        // initial value, so the picture stays as it was made.
        if (!profile || std::exchange(rank_, profile->CurrentRank) == profile->CurrentRank) return;
        // With five leagues `last` is 4; a league number outside 0 to 4 shows the nearest end
        // instead of reading past the table.
        const int last = static_cast<int>(std::size(results::Leagues)) - 1;
        image_->SetSprite(results::Leagues[std::clamp(LeagueRule::GetLeague(rank_), 0, last)].medal);
    }

private:
    Handle<Image> image_;
    int rank_ = 0;
};

}  // namespace

ArcadeButtonUI& AddArcadeButton(SceneObject& parent, std::string name, Place place, std::string text) {
    AnimTButton& button =
        kit::TextButton(parent, std::move(name), place, theme::Amber, std::move(text), "Icons/joystick");
    // Has to exist before the two calls below, which fill its fields.
    ArcadeButtonUI& arcade = button.Object().Add<ArcadeButtonUI>();
    arcade.button = button;
    AddLives(kit::FaceOf(button), arcade);
    AddLifeCountdown(kit::FaceOf(button), arcade);
    return arcade;
}

AnimTButton& AddLeagueButton(SceneObject& parent, std::string name, Place place) {
    AnimTButton& button = kit::SlabButton(parent, std::move(name), place, theme::Snow);
    button.Object().Add<CurrentMedal>(kit::Picture(kit::FaceOf(button), "Icon", Fill(8), results::Leagues[0].medal));
    button.OnClick.Add(Nobody, [] { PopUp::ShowAdvancedPopUp(StaticsController::Alias); });
    return button;
}

}  // namespace zorvan
