// The board of a level, and what makes dealing and matching a show.

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Game/Cards/Card.h"
#include "Game/Cards/CardUIController.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Level/LevelScene.h"
#include "Screens/Level/PlayingCard.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {
namespace {

/// What the two bars and the banner leave free.
constexpr Place TableArea = Fill({.top = 190, .bottom = theme::BannerHeight + 200});

/// Brings the cards below its object in after the deal, in a wave from the top left.
class Dealer : public Component {
public:
    void OnWake() override { GEvent_InitLevel::RegisterListener(this, &Dealer::OnDeal); }

private:
    void OnDeal() {
        constexpr float CoverLiftsIn = 0.1f, SecondsPerUnit = 0.0002f;
        SoundSystem::Play("new_level");
        // The board may hear of the deal after this component.
        After(CoverLiftsIn, [this] {
            // The cards are looked up when the delay is over, so the wave uses the positions they
            // have by then.
            const std::vector<Card*> cards = Object().GetAllBelow<Card>();
            // This is x - y, and y grows upwards, so it is smallest at the top left and cards on
            // one diagonal share a value.
            const auto reach = [](const Card* card) { return Dot(card->GetRect().Position(), {1, -1}); };
            // Has to come before the minimum is taken, which is undefined for an empty range.
            if (cards.empty()) return;
            const float first = reach(std::ranges::min(cards, {}, reach));
            for (const Card* card : cards) {
                // Delays count from the first card: one that lies 400 to the right of it and 300
                // below starts 0.14 seconds later. Across a board of 1000 x 1330 the wave stays
                // under half a second.
                After((reach(card) - first) * SecondsPerUnit, [anim = card->anim] { anim->Play("Deal"); });
            }
        });
    }
};

/// Throws sparks where a pair meets, and confetti for the last one.
class PairCheer : public Component {
public:
    PairCheer(SceneObject& board, Particles& sparks, Particles& confetti)
        : board_(board), sparks_(sparks), confetti_(confetti) {
        // Subscribes to the cards that exist at this moment, so the grid must be filled before
        // this component is added. A card made later would throw no sparks.
        for (Card* card : board.GetAllBelow<Card>(true)) card->OnShowComboLabel.Add(this, &PairCheer::Cheer);
    }

private:
    /// Each card of the pair throws its half.
    void Cheer(Card&, Vec2 position) {
        // The one emitter is shared by all cards, so it is moved to the card before it plays.
        sparks_->GetRect().SetWorldPosition(position);
        sparks_->Play();
        if (std::ranges::all_of(board_->GetAllBelow<Card>(), &Card::IsMatched)) confetti_->Play();
    }

    Handle<SceneObject> board_;
    Handle<Particles> sparks_, confetti_;
};

// Both emitters are added to the table after the board, so they are drawn over the cards.
void AddPairCheer(SceneObject& table, SceneObject& board) {
    using namespace theme;
    auto& sparks = kit::Group(table, "Sparks", At({}, Square(150)))
                       .Add<Particles>(ParticleStyle{.sprite = "Kit/star",
                                                     .colors = {Gold, Gold, Amber.face, White},
                                                     .lifetime = 0.75f,
                                                     .size = {36, 78},
                                                     .speed = {1000, 2100},
                                                     .gravity = {0, -900},
                                                     .drag = 4,
                                                     .burst = 11});
    Particles& confetti = kit::Confetti(table, At({0, -300}, {800, 60}));
    // Holds the confetti back until Cheer finds that every card is matched.
    confetti.style.playOnEnable = false;
    confetti.style.burst /= 2;
    table.Add<PairCheer>(board, sparks, confetti);
}

void BuildScoreLabel(SceneObject& object) {
    // The rise and the fade both end when the label's time is up, so a change of ShownSeconds
    // retimes them. It has to stay above the 0.16 seconds that the pop takes, or the keys would
    // overlap.
    constexpr float Gone = Label::ShownSeconds;
    LocalizationText& text = kit::Headline(object, "labelText", At({}, {520, 170}), "", 100);
    object.Add<Label>().labelText = text;
    object.Add<Animator>().Layer().State("Rise", Clip()
                                                     .Scale(text.Object(), {{0, 0.5f}, {0.16f, 1, Ease::OutBack}})
                                                     .MoveY(text.Object(), {{0, 70}, {Gone, 210, Ease::Out}})
                                                     .Alpha(text, {{Gone - 0.08f, 1}, {Gone, 0}}));
}

/// A grid of cards in the middle of the table.
SceneObject& AddCardGrid(SceneObject& table, int rows, int columns) {
    // On a stage 1920 high the table area is 1400 high, so the board's 1330 leaves 35 free above
    // and below. A larger board would run towards the bars.
    SceneObject& board = kit::Group(kit::Group(table, "Centring", At({}, {})), "Board", At({}, {1000, 1330}));
    auto& grid = board.Add<GridScale>();
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.originalCellSize = PlayingCardCell;
    grid.CalculateCellScale(rows, columns);
    // Makes a card for each cell, and does so before the caller adds a component that looks for
    // them.
    for (int card = 0; card < rows * columns; ++card) AddPlayingCard(board);
    board.Add<Dealer>();
    return board;
}

}  // namespace

// Needs AddController to have run, since the controller is used here to take the labels. The cards
// come first, then PairCheer, which subscribes to them, and the parent of the labels last, so that
// scores are drawn over cards and sparks.
void LevelScene::AddBoard() {
    SceneObject& table = kit::Group(stage_, "Table", TableArea);
    SceneObject& board = AddCardGrid(table, CardUIController::Rows, CardUIController::Columns);
    board.Add<CardUIController>();
    AddPairCheer(table, board);
    const Handle<GameController> controller = controller_;
    controller->labelsParent = kit::Group(table, "labelsParent");
    controller->labelTemplate = {"Label", BuildScoreLabel};
}

// Four rows of three cards. Nothing here touches controller_, and no sparks or score labels are
// set up.
void LevelScene::AddArcadeBoard() {
    AddCardGrid(kit::Group(stage_, "Table", TableArea), 4, 3).Add<ArcadeCardUIController>();
}

}  // namespace zorvan
