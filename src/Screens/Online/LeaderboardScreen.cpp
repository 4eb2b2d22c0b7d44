/*
 * Builds the ranking pop-up: two tabs, a weekly and a global board in the same masked window, and
 * a loading panel over the whole. Each board has a list, a row template, a podium of three rows
 * made in advance and a notice for when it is empty. While the loading panel is active, its
 * WaitingVeil reads the backdrop's alpha each frame and adds just the darkness that is still
 * lacking.
 */
#include "Engine/Layout/LayoutGroups.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Online/OnlinePopUps.h"
#include "Screens/Online/ScoreRow.h"
#include "ZorvanPlugins/Leaderboards/LeaderboardPanel.h"
#include "ZorvanPlugins/Leaderboards/LeaderboardPopUp.h"

namespace zorvan {
namespace {

constexpr float RowSpacing = 16;
constexpr int PodiumPlaces = 3;

/// Dims the scene while the boards load, and hands that over to the pop-up's backdrop with no seam. Its card appears
/// only when the wait is long enough to notice.
class WaitingVeil : public Component {
public:
    Handle<Image> veil, backdrop;
    Handle<SceneObject> card;

    void OnEnable() override {
        since_ = Time::Real();
        // Sets the alpha and the card at once, so nothing left from an earlier wait is seen for a
        // frame.
        OnFrame();
    }
    void OnFrame() override {
        const float waited = Time::Real() - since_, behind = backdrop->Alpha();
        // The darkness that veil and backdrop should give together: it rises to that of Dim in 0.2
        // seconds and is never less than what the backdrop gives alone, which keeps the veil's
        // alpha from going below 0.
        const float together = std::max(theme::Dim.a * Fraction(waited, 0.2f), behind);
        // Two layers add up to behind + veil * (1 - behind), solved here for the veil. With 0.6
        // wanted and 0.2 behind, the veil gets 0.4 / 0.8 = 0.5. Once the backdrop is as dark as
        // wanted, the veil is at 0. The backdrop must stay below full opacity, or the divisor is
        // 0.
        veil->SetAlpha((together - behind) / (1 - behind));
        // A short wait shows no card, and a card that is out goes as soon as the backdrop begins
        // to show.
        card->SetActive(waited > 0.25f && behind == 0);
    }

private:
    // A double, so that the long running time is subtracted in full precision and only the short
    // difference becomes a float.
    double since_ = 0;
};

SceneObject& AddLoadingPanel(SceneObject& root, Image& backdrop, Action giveUp) {
    Image& veil = kit::Plain(root, "loadingPanel", Fill(), theme::Dim.WithAlpha(0));
    // Holds taps back from what lies beneath, even while the veil is still transparent.
    veil.catchesTaps = true;
    // Must come before the WaitingVeil is added: its OnEnable uses the three handles, which are
    // set only at the end of this function.
    veil.Object().SetActive(false);
    const kit::Slab card = kit::AddSlab(veil.Object(), "Card", At({}, {520, 420}), theme::Sheet, theme::PanelCorner);
    kit::WaitingRing(card.face.Object(), "Ring", At({0, 50}, Square(170)));
    kit::Caption(card.face.Object(), "Caption", At({0, -115}, {440, 80}), "<RANKING_LOADING>");
    kit::CloseButton(card.root, anchor::TopRight, {-20, -14}, "cancelButton").OnClick.Add(std::move(giveUp));
    kit::PopIn(card.root);

    WaitingVeil& waiting = veil.Object().Add<WaitingVeil>();
    waiting.veil = veil;
    waiting.backdrop = backdrop;
    waiting.card = card.root;
    return veil.Object();
}

void AddPodium(LeaderboardPanel& panel) {
    // Three rows of 124 with two spaces of 16 make a height of 404.
    const Vec2 size{ScoreRowSize.x, PodiumPlaces * (ScoreRowSize.y + RowSpacing) - RowSpacing};
    SceneObject& podium = *(panel.podiumGO = kit::Group(*panel.scoresParent, "podiumGO", At({}, size)));
    podium.Add<StackLayout>(Axis::Vertical, RowSpacing).alignment = anchor::Top;
    for (int place = 0; place < PodiumPlaces; ++place) {
        panel.podium.push_back(panel.rowTemplate.Instantiate(podium, false).Get<ScoresUI>());
    }
}

LeaderboardPanel& AddBoard(SceneObject& window, std::string name) {
    SceneObject& root = kit::Group(window, std::move(name));
    LeaderboardPanel& panel = root.Add<LeaderboardPanel>();
    panel.scoresParent = kit::AddList(root, "scoresParent", ScoreRowSize.x, RowSpacing).content;
    panel.rowTemplate = Template("Row", BuildScoreRow);
    // Needs scoresParent and rowTemplate, so both are set before it.
    AddPodium(panel);
    panel.emptyGO = kit::AddEmptyNotice(root, "emptyGO", "Large/trophy", "<RANKING_EMPTY>", "<RANKING_EMPTY_ADVICE>");
    return panel;
}

TButton& AddTab(SceneObject& paper, std::string name, float side, std::string text) {
    // With side -1 and 1 the tabs lie left and right of the middle, 18 apart. Their lower edge is
    // 248 below the top of the paper, and the boards begin at 262.
    const Place place = At(anchor::Top, {side * 207, -185}, {396, 126});
    TButton& tab = kit::TextButton(paper, std::move(name), place, theme::Snow, std::move(text));
    kit::MakeTab(tab);
    return tab;
}

}  // namespace

void BuildLeaderboardPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<LeaderboardPopUp>(root, {.title = "<RANKING_TITLE>", .height = 1540});
    popUp.AndroidBackClosable = true;
    popUp.closeButton = dialog.AddCloseButton();

    popUp.weeklyBtn = AddTab(dialog.paper, "weeklyBtn", -1, "<RANKING_WEEKLY>");
    popUp.globalBtn = AddTab(dialog.paper, "globalBtn", 1, "<RANKING_GLOBAL>");
    popUp.weeklyBtnText = kit::CaptionOf(*popUp.weeklyBtn);
    popUp.globalBtnText = kit::CaptionOf(*popUp.globalBtn);
    popUp.activeTextColor = theme::Snow.text;
    popUp.disableTextColor = theme::Violet.text;

    SceneObject& window = kit::Group(dialog.paper, "Boards", Fill({.top = 262, .bottom = 44}));
    // Cuts off the rows that are scrolled out of the window, which would otherwise run over the
    // tabs.
    window.Add<Mask>();
    popUp.weeklyLeaderboard = AddBoard(window, "weeklyLeaderboard");
    popUp.globalLeaderboard = AddBoard(window, "globalLeaderboard");
    // Goes on the root and comes last, to lie over the dialog and its backdrop. Giving up the wait
    // closes the whole pop-up.
    popUp.loadingPanel = AddLoadingPanel(root, dialog.backdrop, {&popUp, &LeaderboardPopUp::ClosePopUp});
}

}  // namespace zorvan
