/*
 * Drives a small scripted pop-up through opening, entry, closing and reopening, and compares the
 * order in which its hooks and outcomes ran. Question appends a word to its story at every stage,
 * and TakeStory returns the words and clears them. The fixture registers the pop-up's template and
 * settings before the game starts, then waits until the instance has woken. Tests open it by
 * alias, step time or tap, and read the story, so a word too many or too few shows an outcome that
 * ran twice or got lost.
 */
#include "Engine/Scene/Template.h"
#include "Screens/Kit/Kit.h"
#include "Support/GameTest.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
namespace {

/// Writes what happens to it into `story`.
class Question : public AdvancedPopUp {
public:
    Handle<TButton> yesButton;
    Event<> news;
    // When set, it replaces the action that writes "yes ".
    Action afterYes;
    std::string story;

    void OnWake() override {
        story += "wake ";
        // The outcome is chosen when the button is clicked, so a test can set afterYes long after
        // the pop-up woke.
        Bind(yesButton, {this, [this] { Close(afterYes ? afterYes : Telling("yes ")); }});
    }
    void InitializePopUp() override {
        // Registered for this opening only: the listener goes when the opening ends, and opening
        // again does not leave two of them.
        news.Add(ThisOpening(), Telling("news "));
        Enter(Telling("in "));
    }
    void ClosePopUp() override { Close(Telling("no ")); }
    std::string TakeStory() { return std::exchange(story, ""); }

private:
    // The action keeps the bare pointer, so the word must live as long as the action does; the
    // callers pass string literals.
    Action Telling(const char* word) {
        return {this, [this, word] { story += word; }};
    }
};

struct AdvancedPopUpTest : GameTest {
    void SetUp() override {
        Template::Register("PopUps/Question", [this](SceneObject& root) {
            const kit::Dialog dialog = kit::AddDialog(root, {});
            question = root.Add<Question>();
            question->animPanel = dialog.animation;
            question->yesButton = dialog.AddCloseButton("yesButton");
            question->AndroidBackClosable = true;
        });
        // "Lost" is listed with a prefab that no template is registered for, which gives the tests
        // an alias that cannot be shown.
        WriteAsset("Settings/AdvancedPopUpSettings.json", R"({"AdvancedPopUp": [
            {"Alias": "Lost", "Prefab": "PopUps/Lost"}, {"Alias": "Question", "Prefab": "PopUps/Question"}]})");
        Start();
        ASSERT_TRUE(StepUntil([] { return PopUp::initializated; }));
        Step(3);
        // The pop-up is woken once while the game loads, not by being opened, so later stories do
        // not contain "wake ".
        ASSERT_EQ(question->TakeStory(), "wake ");
        ASSERT_FALSE(PopUp::IsAnyPopUpActive());
    }

    static void Open() { PopUp::ShowAdvancedPopUp("Question"); }

    Handle<Question> question;
};

TEST_F(AdvancedPopUpTest, TheFirstCloseFixesTheOutcomeOfItsOpeningOnly) {
    Open();
    EXPECT_FALSE(question->Interactable());
    TapWhenReady("yesButton");
    // Short enough that the exit is still running when the next calls arrive.
    Step(0.04);
    ASSERT_TRUE(question->IsClosing());
    EXPECT_FALSE(question->Interactable());
    // The back key and ClosePopUp would add "no ", the second click another "yes " and the event
    // "news ". None of them does, because the first Close has already settled how this opening
    // ends.
    Back();
    question->ClosePopUp();
    question->yesButton->OnClick.Raise();
    question->news.Raise();
    Step(1);
    EXPECT_EQ(question->TakeStory(), "in yes ");
    EXPECT_FALSE(HasPopUp("Question"));

    Open();
    Step(1);
    question->news.Raise();
    Back();
    Step(1);
    EXPECT_EQ(question->TakeStory(), "in news no ");
}

TEST_F(AdvancedPopUpTest, ItClosesAtAnyMomentOfItsEntryAndWithoutAPanel) {
    // Closed before the first frame, after one frame and in the middle of the entry. The action
    // given to Enter must not run once the pop-up is closing, so "in " is missing from the story.
    for (const int frames : {0, 1, 5}) {
        Open();
        GetDriver().Frames(frames);
        PopUp::CloseAllAdvancedPopUps();
        Step(1);
        EXPECT_EQ(question->TakeStory(), "no ") << frames;
    }
    // Without a panel there is no animation to wait for: entry and exit finish within the calls
    // themselves, which is why no time is stepped here. The second ClosePopUp adds nothing.
    question->animPanel = nullptr;
    Open();
    question->ClosePopUp();
    question->ClosePopUp();
    EXPECT_EQ(question->TakeStory(), "in no ");
    EXPECT_FALSE(PopUp::IsAdvancedPopUpActive("Question"));
}

TEST_F(AdvancedPopUpTest, ItCanBeOpenedAgainWhileOpenWhileClosingAndByItsOutcome) {
    Open();
    Step(1);
    // Opening it while it is open runs the entry a second time, but the event still reaches one
    // listener.
    Open();
    question->news.Raise();
    EXPECT_EQ(question->TakeStory(), "in in news ");

    question->ClosePopUp();
    Step(0.05);
    // Reopened in the middle of its exit. The outcome of the closing is not dropped: "no " is
    // written before the "in " of the new opening.
    Open();
    Step(1);
    EXPECT_EQ(question->TakeStory(), "no in ");

    // The outcome itself opens the pop-up again, so the end of the old closing must not leave the
    // new opening closed or deaf to taps.
    question->afterYes = &Open;
    Tap("yesButton");
    Step(1);
    EXPECT_EQ(question->TakeStory(), "in ");
    EXPECT_TRUE(question->Interactable());
    EXPECT_TRUE(CanTap("yesButton"));
}

TEST_F(AdvancedPopUpTest, TheBackKeyAndUnknownAliasesLeaveItAlone) {
    // The line is already in the log before anything is opened, so the missing template is
    // reported while the settings load.
    EXPECT_THAT(LogLines("Advanced Popup Lost has no template"), testing::SizeIs(1));
    question->AndroidBackClosable = false;
    Open();
    PopUp::ShowAdvancedPopUp("Lost");
    Back();
    Step(1);
    EXPECT_THAT(Look().popups, testing::ElementsAre("Question"));
}

}  // namespace
}  // namespace zorvan
