/*
 * Draws the house ads: a banner strip, and full-screen ads that share one stage with a picture, a
 * tip card, an ad mark and a close button. The interstitial puts the continue button on that stage
 * at once. The rewarded ad first runs a countdown there, then pays the reward and brings up the
 * same button. The close button, the continue button and the back key all run the caller's
 * `close`, and nothing here removes the view by itself.
 */
#include "Screens/Device/Ads/AdViews.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Game/Controllers/GameController.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

bool HintsHandedOut() {
    const Profile* profile = GameFlow::CurrentProfile();
    if (!profile) return false;
    // Either is enough: a player who finished the tutorial counts even with a balance of 0, and
    // one who holds a hint counts without the tutorial.
    return profile->IsTutorialCompleted(GameController::HintTutorial) ||
           CurrencyManager::Balance(CurrencyManager::HINT) > 0;
}

namespace {

/// Stops game time and takes the back key for as long as it is live.
class Takeover : public Component {
public:
    explicit Takeover(Action onBack) : onBack_(std::move(onBack)) {}

    // Both holds live exactly from enabling to disabling, so game time and the back key return to
    // the game when the component goes off.
    void OnEnable() override {
        hold_.emplace();
        capture_.emplace(onBack_);
    }
    void OnDisable() override {
        hold_.reset();
        capture_.reset();
    }

private:
    Action onBack_;
    std::optional<TimeHold> hold_;
    std::optional<InputCapture> capture_;
};

/// Runs a rewarded ad's seconds down, and then offers the way on.
class RewardCountdown : public Component {
public:
    // `BuildRewardedAd` fills these in. The countdown uses them without a check, so they have to
    // be set before it starts.
    Handle<Image> bar;
    Handle<Text> caption;
    Handle<SceneObject> counting, earned;
    Action reward;

    void OnStart() override { Start(Count()); }
    // A minimised ad is not being watched.
    void OnPause(bool paused) override { paused_ = paused; }

private:
    Routine Count() {
        // Counts in real time, because the takeover on the same root stops game time. A paused
        // frame takes nothing off, and the small limit keeps a rounding remainder from costing
        // another frame.
        for (float left = RewardedAdSeconds; left > 1e-3f; left -= paused_ ? 0 : Time::RealDelta()) {
            // With 2 of 5 seconds left the bar is at 1 - 2 / 5 = 0.6.
            bar->SetFillAmount(1 - left / RewardedAdSeconds);
            // Rounding up makes 4.2 seconds read as 5 and the last moment as 1, so the caption
            // does not show 0.
            caption->SetText(Localization::Translate("<AD_REWARD_IN>", {std::to_string(Saturate(std::ceil(left)))}));
            co_await NextFrame();
        }
        counting->SetActive(false);
        earned->SetActive(true);
        // The reward is paid as the count ends, not when the ad is closed.
        reward();
    }

    bool paused_ = false;
};

void AddAdMark(SceneObject& parent, Place place, float textSize) {
    Image& mark = kit::Rounded(parent, "AdMark", place, theme::Gold, 18);
    kit::Caption(mark.Object(), "Caption", Fill({8, 2, 8, 2}), "<AD_MARK>", {.size = textSize});
}

void AddTipCard(SceneObject& stage, const AdTip& tip) {
    const Place place = At({0, -270}, {theme::PanelWidth, 400});
    const kit::Slab card = kit::AddSlab(stage, "TipCard", place, theme::Sheet, theme::PanelCorner, 18);
    const kit::Slab title = kit::AddSlab(card.root, "TitleSlab", At(anchor::Top, {}, {440, 130}), theme::Amber, 42);
    kit::Caption(title.face.Object(), "Title", Fill(10), "<AD_TIP>", {.size = 60});
    kit::Caption(card.face.Object(), "Tip", Fill({56, 84, 56, 36}), tip.text, {.size = 68});
    kit::PopIn(card.root, 0.1f);
}

/// Returns the stage, whose bottom is free.
SceneObject& AddFullScreenAd(SceneObject& root, const AdTip& tip, const Action& close) {
    root.Add<Canvas>(theme::order::Device + 1);
    root.Add<Takeover>(close);
    // Takes the taps that miss the buttons, so that they do not reach the game below.
    kit::Background(root, tip.background).catchesTaps = true;
    SceneObject& stage = kit::Stage(root);

    SceneObject& hero = kit::Group(stage, "Hero", At({0, 310}, Square(440)));
    kit::Sunburst(hero, At({}, Square(1150)), theme::White.WithAlpha(0.22f));
    kit::Picture(hero, "Halo", At({}, Square(560)), "Kit/disc", theme::Paper);
    kit::Bob(kit::Picture(hero, "Picture", Fill(30), tip.picture).Object());
    kit::PopIn(hero);
    AddTipCard(stage, tip);

    kit::Logo(stage, anchor::Top, {0, -150}).rect.SetScale(0.55f);
    AddAdMark(stage, At(anchor::TopLeft, {150, -theme::CornerInset}, {220, 84}), 44);
    kit::CloseButton(stage, anchor::TopRight, Corner(anchor::TopRight).position).OnClick.Add(close);
    return stage;
}

// The parent decides when the button is seen: on the stage at once, in the `Earned` group only
// after the countdown.
void AddWayOn(SceneObject& parent, const Action& close) {
    SceneObject& holder = kit::Group(parent, "WayOn", At(anchor::Bottom, {0, 190}, {760, kit::RowSize.y}));
    kit::TextButton(holder, "continueButton", Fill(), theme::Green, "<AD_CONTINUE>").OnClick.Add(close);
    kit::PopIn(holder, 0.2f);
}

Place BannerPlace(platform::AdSize size, platform::AdPosition position) {
    // In the order of `AdPosition`.
    constexpr std::array Corners{anchor::Top,        anchor::Bottom,      anchor::TopLeft, anchor::TopRight,
                                 anchor::BottomLeft, anchor::BottomRight, anchor::Center};
    // The usual banner is 50 high.
    constexpr float Units = theme::BannerHeight / 50;
    // The position serves as an index, and `at` throws for a value beyond the seven corners.
    const Vec2 corner = Corners.at(static_cast<std::size_t>(position));
    // Scales the asked size so that 50 becomes the banner height: 320 by 50 turns into 6.4 banner
    // heights by one. A height of 0 or less means the usual one.
    const Vec2 box{std::max(size.width, 0) * Units, size.height > 0 ? size.height * Units : theme::BannerHeight};
    // Moves the box inwards by half its size along each edge it touches. For the top that is half
    // a height down, so the box ends flush with the screen.
    Place place = At(corner, (anchor::Center - corner) * box, box);
    // No width means the full width: the anchors span the parent from side to side, and the box
    // adds 0 to that.
    if (size.width <= 0) {
        place.anchorMin.x = 0;
        place.anchorMax.x = 1;
    }
    return place;
}

}  // namespace

void BuildBannerAd(SceneObject& root, const AdTip& tip, platform::AdSize size, platform::AdPosition position) {
    root.Add<Canvas>(theme::order::Device);
    Image& strip = kit::Plain(root, "Strip", BannerPlace(size, position), theme::Ink);
    strip.catchesTaps = true;
    AddAdMark(strip.Object(), At(anchor::Left, {108, 0}, {176, 60}), theme::SmallestText);
    // The mark ends at 108 + 88 = 196 from the left and the picture begins 72 + 44 = 116 from the
    // right, so these insets leave 18 free beside each.
    kit::Caption(strip.Object(), "Tip", Fill({214, 8, 134, 8}), tip.text, {.size = 38, .color = theme::White});
    kit::Picture(strip.Object(), "Picture", At(anchor::Right, {-72, 0}, Square(88)), tip.picture);
}

void BuildInterstitialAd(SceneObject& root, const AdTip& tip, const Action& close) {
    AddWayOn(AddFullScreenAd(root, tip, close), close);
}

void BuildRewardedAd(SceneObject& root, const AdTip& tip, const Action& close, const Action& reward) {
    SceneObject& stage = AddFullScreenAd(root, tip, close);
    RewardCountdown& countdown = root.Add<RewardCountdown>();
    countdown.reward = reward;

    SceneObject& counting = *(countdown.counting = kit::Group(stage, "Counting"));
    countdown.caption = kit::Caption(counting, "Countdown", At(anchor::Bottom, {0, 290}, {920, 110}), "",
                                     {.size = 64, .color = theme::White, .outline = 6});
    const Place track = At(anchor::Bottom, {0, 180}, {760, 52});
    countdown.bar = kit::AddProgressBar(counting, "Progress", track, theme::Gold, theme::Ink.WithAlpha(0.45f)).fill;

    SceneObject& earned = *(countdown.earned = kit::Group(stage, "Earned"));
    // Off from the start; the countdown swaps this group for `Counting` when it ends.
    earned.SetActive(false);
    const Place line = At(anchor::Bottom, {0, 380}, {980, 120});
    kit::PopIn(kit::Headline(earned, "Headline", line, "<AD_REWARD_EARNED>", 76).Object());
    AddWayOn(earned, close);
}

}  // namespace zorvan
