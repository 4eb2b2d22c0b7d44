/*
 * Checks that a tapped button shrinks together with its dialog and neither vanishes early nor lags
 * behind. Each Answer opens a dialog in its own way; the test then taps the button and samples the
 * ratio of two widths per frame, which stays constant as long as both scale alike.
 */
#include "Support/PlayerTest.h"
#include "ZorvanPlugins/PopUps/PopUp.h"

namespace zorvan {
namespace {

class Dialogs : public PlayerTest {
protected:
    /// The width of the button's slab over that of its dialog's paper, frame by frame, from now until the paper has
    /// gone; 0 while the paper shows without the button.
    std::vector<float> ShareOfPaperUntilGone(std::string_view button) {
        std::vector<float> shares;
        for (int frame = 0; frame < 120; ++frame) {
            // One look per frame, so that both widths belong to the same moment.
            const Items items = Look().items;
            const auto widthOf = [&](std::string_view ending) {
                for (const ScreenView::Item& item : items) {
                    if (item.path.ends_with(ending)) return item.rect.Width();
                }
                return 0.0f;
            };
            const float paper = widthOf("/Content/Panel/Face");
            // Ends the samples once the paper is gone, and keeps a zero width out of the division
            // below.
            if (paper <= 0) break;
            shares.push_back(widthOf(std::string(button) + "/Slab/Face") / paper);
            Step(1.0 / 60);
        }
        return shares;
    }
};

/// A dialog, how it is opened, and the button tapped on it.
struct Answer {
    const char* name;
    // A plain function pointer, so the lambdas that fill it cannot capture anything and get the
    // fixture as an argument.
    void (*open)(Dialogs&);
    const char* button;

    friend void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }
};

class TappedButtons : public Dialogs, public testing::WithParamInterface<Answer> {};
INSTANTIATE_TEST_SUITE_P(Dialogs, TappedButtons,
                         testing::Values(Answer{"Consent",
                                                [](Dialogs& test) {
                                                    test.Start({"--eu", "yes"});
                                                },
                                                "acceptBtn"},
                                         Answer{"Win",
                                                [](Dialogs& test) {
                                                    test.StartLevel(2);
                                                    test.ClearBoard();
                                                    test.WaitForPopUp("WinPopUp");
                                                },
                                                "continueBtn"}),
                         [](auto& info) { return std::string(info.param.name); });

TEST_P(TappedButtons, LeaveWithTheirDialogAndNotBefore) {
    GetParam().open(*this);
    TapWhenReady(GetParam().button);
    const std::vector<float> shares = ShareOfPaperUntilGone(GetParam().button);
    // Each also holds for an empty list, so a dialog that vanished at once has to be caught here.
    ASSERT_GT(shares.size(), 5u);
    // Rules out a button that was missing from the first frame on: shares that are all 0 would
    // agree with each other.
    EXPECT_GT(shares.front(), 0.2f);
    // With a first share of 0.40, later ones may lie between 0.38 and 0.42; a button that goes
    // before its paper gives 0 and fails.
    EXPECT_THAT(shares, testing::Each(testing::FloatNear(shares.front(), 0.02f)));
}

}  // namespace
}  // namespace zorvan
