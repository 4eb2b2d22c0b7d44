/*
 * Builds the screen on which developers load and show banner, interstitial and rewarded ads by
 * hand. One `TestAds` component on the canvas does the work: the buttons call its methods, and the
 * builders store in its fields the captions, buttons and spinner it needs. It therefore has to
 * exist before the panels are added. The three panels stand below each other, with a text console
 * filling the space beneath them.
 */
#include "Screens/Developer/AdsTestScene.h"

#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Ads/Testing/TestAds.h"

namespace zorvan {
namespace {

/// The panel of one type of ad: its name, its status and a row of three buttons.
struct AdTestPanel {
    // A panel only borrows these objects. It is a local of the function that fills one row, while
    // the scene keeps what was built.
    TestAds& tester;
    SceneObject& root;
    Text& status;

    // Rows are 300 apart and 276 high, which leaves a gap of 24: row 0 is at -350, row 1 at -650
    // and row 2 at -950.
    static AdTestPanel Add(TestAds& tester, SceneObject& stage, const std::string& type, int row) {
        const Place place = At(anchor::Top, {0, -350.0f - row * 300}, {1000, 276});
        SceneObject& root = kit::Rounded(stage, type, place, theme::Ink, 40).Object();
        kit::Caption(root, "Title", At({-250, 80}, {440, 80}), type,
                     {.color = theme::White, .alignment = anchor::Left});
        return {tester, root,
                kit::Caption(root, type + "Status", At({250, 80}, {440, 80}), "", {.alignment = anchor::Right})};
    }

    // Column 1 is the middle: columns 0, 1 and 2 land at -320, 0 and 320, and a width of 300
    // leaves 20 between them. The object is returned so that the caller can hand it to the tester.
    SceneObject& AddButton(std::string name, float column, theme::Tone tone, std::string text,
                           void (TestAds::*operation)()) const {
        const Place place = At({(column - 1) * 320, -44}, {300, 132});
        AnimTButton& button = kit::TextButton(root, std::move(name), place, tone, std::move(text));
        button.OnClick.Add(&tester, operation);
        return button.Object();
    }
};

// "Load" and "Show" share a place, since a unit offers only one of them at a time.
void AddBannerTests(TestAds& tester, SceneObject& stage) {
    const auto panel = AdTestPanel::Add(tester, stage, "Banner", 0);
    tester.BannerStatus = panel.status;
    tester.Banner_LoadAd_Button =
        panel.AddButton("Banner_LoadAd_Button", 0, theme::Blue, "Load", &TestAds::Banner_LoadAd);
    tester.Banner_Show_Button = panel.AddButton("Banner_Show_Button", 0, theme::Green, "Hide", &TestAds::Banner_Show);
    // Looked up through the field set just above, so the button has to be stored first. The tester
    // gets the caption too, as this button's text is not fixed.
    tester.ShowHideBannerText = kit::CaptionOf(*tester.Banner_Show_Button->Get<TButton>());
}

void AddInterstitialTests(TestAds& tester, SceneObject& stage) {
    const auto panel = AdTestPanel::Add(tester, stage, "Interstitial", 1);
    tester.InterstitialStatus = panel.status;
    tester.Interstitial_LoadAd_Button =
        panel.AddButton("Interstitial_LoadAd_Button", 0, theme::Blue, "Load", &TestAds::Interstitial_LoadAd);
    tester.Interstitial_Show_Button =
        panel.AddButton("Interstitial_Show_Button", 0, theme::Green, "Show", &TestAds::Interstitial_Show);
    tester.Interstitial_LoadShowAd_Button = panel.AddButton("Interstitial_LoadShowAd_Button", 1, theme::Violet,
                                                            "Load, show", &TestAds::Interstitial_LoadShow);
    // The tester keeps no reference to this button; the click is its only link.
    panel.AddButton("Interstitial_Check", 2, theme::Amber, "Check", &TestAds::Interstitial_Check);
}

void AddRewardedTests(TestAds& tester, SceneObject& stage) {
    const auto panel = AdTestPanel::Add(tester, stage, "Rewarded", 2);
    tester.RewardedStatus = panel.status;
    tester.Rewarded_LoadAd_Button =
        panel.AddButton("Rewarded_LoadAd_Button", 0, theme::Blue, "Load", &TestAds::Rewarded_LoadAd);
    tester.Rewarded_Show_Button =
        panel.AddButton("Rewarded_Show_Button", 0, theme::Green, "Show", &TestAds::Rewarded_Show);
    tester.Rewarded_LoadShowAd_Button =
        panel.AddButton("Rewarded_LoadShowAd_Button", 1, theme::Violet, "Load, show", &TestAds::Rewarded_LoadShow);
    panel.AddButton("Rewarded_Check", 2, theme::Amber, "Check", &TestAds::Rewarded_Check);

    // Shares the height of the title and the status, in the gap between them.
    SceneObject& spinner =
        kit::Picture(panel.root, "Rewarded_LoadingVisuals", At({0, 80}, Square(72)), "Icons/hourglass").Object();
    kit::Spin(spinner, 1.5f);
    spinner.SetActive(false);
    tester.Rewarded_LoadingVisuals = spinner;
}

Text& AddAdConsole(SceneObject& stage) {
    // The top edge follows from the panels: the last one is centred at 950 and ends at 950 + 138 =
    // 1088, and 24 more makes 1112. Another row or a taller panel means changing this number. The
    // bottom edge stays clear of the banner.
    const Place place = Fill({40, 1112, 40, theme::BannerHeight + 24});
    SceneObject& window =
        kit::Group(kit::Rounded(stage, "Console", place, theme::Paper, 40).Object(), "Window", Fill(28));
    // The mask belongs to the window and the text to its child, so that a long log is cut off at
    // the padding.
    window.Add<Mask>();
    const TextStyle style{.size = theme::SmallestText, .alignment = anchor::TopLeft};
    return kit::Group(window, "console").Add<Text>("", style, theme::Ink);
}

}  // namespace

void BuildAdsTestScene(SceneObject& scene) {
    SceneObject& canvas = kit::ScreenCanvas(scene);
    kit::Background(canvas);
    SceneObject& stage = kit::Stage(canvas);
    TestAds& tester = canvas.Add<TestAds>();

    kit::Headline(stage, "Title", At(anchor::Top, {0, -110}, {600, 130}), "Ad test", 84);
    kit::IconButton(stage, "GoToMenu", At(anchor::TopLeft, {110, -110}, Square(theme::IconButtonSize)), "Icons/house")
        .OnClick.Add(&tester, &TestAds::GoToMenu);
    AddBannerTests(tester, stage);
    AddInterstitialTests(tester, stage);
    AddRewardedTests(tester, stage);
    tester.console = AddAdConsole(stage);
}

}  // namespace zorvan
