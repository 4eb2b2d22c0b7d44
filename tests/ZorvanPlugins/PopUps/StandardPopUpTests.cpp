/*
 * Checks the pop-ups that are shown by alias, the generic dialog, and the rules that keep aliases
 * apart. Show opens an alias, collects its answers in a vector and steps half a second, because
 * taps count only after the entry. The tests then tap buttons, the backdrop or the back key, step
 * again to let the exit finish, and compare the collected answers. The last test needs no game and
 * works on a settings object alone.
 */
#include <nlohmann/json.hpp>

#include "Engine/Scene/Template.h"
#include "Support/GameTest.h"
#include "ZorvanPlugins/PopUps/GenericPopUp.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/PopUps/PopUpObject.h"
#include "ZorvanPlugins/PopUps/PopUpSettings.h"

namespace zorvan {
namespace {

using testing::ElementsAre;
using enum PopUpResponse;

struct StandardPopUpTest : GameTest {
    void SetUp() override {
        Start();
        ASSERT_TRUE(StepUntil([] { return PopUp::initializated; }));
        Step(3);
    }

    void Show(const std::string& alias) {
        PopUp::ShowPopUp(alias, {Nobody, [this](PopUpResponse answer) { answers.push_back(answer); }});
        Step(0.5);
    }

    std::vector<PopUpResponse> answers;
};

TEST_F(StandardPopUpTest, TimeStandsStillUntilTheFirstAnswerWhichIsTheOnlyOne) {
    // With the key disabled, the Back below must neither close the pop-up nor use up its one
    // answer.
    PopUp::Settings->GetPreset("Rate")->DisableBackButton = true;
    for (const char* first : {"acceptBtn", "closeBtn"}) {
        Show("Rate");
        // The exit still plays later with the scale at 0, so the pop-up's own animation must not
        // depend on scaled time.
        EXPECT_EQ(Time::scale, 0);
        Back();
        Tap(first);
        // This tap and the next arrive while the pop-up is on its way out and must not add an
        // answer.
        Tap("closeBtn");
        Tap(Vec2{5, 5});
        EXPECT_TRUE(HasPopUp("Rate"));
        Step(0.5);
        EXPECT_FALSE(PopUp::IsStandartPopUpActive());
        EXPECT_EQ(Time::scale, 1);
    }
    EXPECT_THAT(answers, ElementsAre(Yes, No));
    // Both rounds used the same pooled object; the second did not create another.
    EXPECT_EQ(PopUp::GetConfigPool("Default")->size(), 1u);
}

TEST_F(StandardPopUpTest, OkTheBackdropAndTheBackKeyCloseIt) {
    // An alias without a preset still opens a pop-up, one that has the OK button.
    Show("No such alias");
    Tap("ButtonOK");
    Step(0.5);
    Show("Default");
    Tap(Vec2{5, 5});
    Step(0.5);
    Show("Default");
    Back();
    Step(0.5);
    // Three pop-ups were closed but only two answers came, so a caller cannot rely on being called
    // whenever its pop-up closes.
    EXPECT_THAT(answers, ElementsAre(Ok, ClickOutside));
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());

    // The tap after 0.1 s falls into the entry. It must be ignored, not kept for later, so the
    // pop-up is still there half a second on.
    PopUp::ShowPopUp("Default", {Nobody, [] { FAIL() << "answered while opening"; }});
    Step(0.1);
    Tap(Vec2{5, 5});
    Step(0.5);
    EXPECT_TRUE(HasPopUp("Default"));
}

TEST_F(StandardPopUpTest, AnAnswerCanAskAgainAndAGoneAskerIsNotCalled) {
    PopUp::ShowPopUp(
        "Default",
        {Nobody, [this] {
             PopUp::ShowPopUp("Default", {Nobody, [this](PopUpResponse answer) { answers.push_back(answer); }});
         }});
    // The first round answers the outer pop-up, whose callback asks again; the second answers the
    // inner one. Only the inner callback records, hence a single Ok.
    for (int round = 0; round < 2; ++round) {
        Step(0.5);
        Tap("ButtonOK");
    }
    Step(0.5);
    EXPECT_THAT(answers, ElementsAre(Ok));
    EXPECT_EQ(PopUp::GetConfigPool("Default")->back()->Object().Name(), "Default_PopUp_3");

    SceneObject& asker = SceneObject::Create("Asker");
    // The callback belongs to the asker and is dropped with it, but the pop-up stays usable and
    // its button still closes it.
    PopUp::ShowPopUp("Default", {&asker, [] { FAIL() << "the asker is gone"; }});
    asker.Destroy();
    Step(0.5);
    Tap("ButtonOK");
    Step(0.5);
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
}

TEST_F(StandardPopUpTest, TheConsentQuestionLinksToTheTermsAndStaysOpen) {
    Show("GDPR");
    // The link goes out through the service and is not an answer, so the pop-up stays open.
    Tap("OpenLink");
    Step(0.5);
    ASSERT_THAT(ServiceCalls("link"), testing::SizeIs(1));
    EXPECT_THAT(ServiceCalls("link")[0]["url"].get<std::string>(), testing::EndsWith("/terms"));
    EXPECT_TRUE(HasPopUp("GDPR"));
}

TEST_F(StandardPopUpTest, TheGenericDialogAnswersOnceForEachOpening) {
    Template("PopUpPrefabs/GenericPopUp").Instantiate();
    const auto open = [this](const char* title) {
        GenericPopUp::Open(title, "There are three more.", "Go on", {Nobody, [this] { answers.push_back(Yes); }},
                           {Nobody, [this] { answers.push_back(No); }});
        Step(0.5);
    };
    open("First");
    Tap("yesButton");
    // The second tap hits a dialog that is already closing and must not add another Yes.
    Tap("yesButton");
    Step(0.04);
    // Opened again after 0.04 s, during the exit. The dialog has to show the new text and send the
    // next tap to the new callbacks, not to those of the first opening.
    open("Second");
    EXPECT_TRUE(SeesText("Second"));
    Tap("noButton");
    Step(0.5);
    EXPECT_THAT(answers, ElementsAre(Yes, No));
    EXPECT_FALSE(Sees("GenericPopUp"));
}

TEST(PopUpSettingsTest, AliasesAreKeptApart) {
    PopUpSettings settings;
    // Asking empty settings for an alias gives a default preset, not null.
    EXPECT_EQ(settings.GetPreset("A")->ContentText, "Contenido por defecto");
    for (const char* alias : {"A", "A", "Default", "A"}) {
        settings.Presets.push_back(std::make_shared<PopUpPreset>(PopUpPreset{.Alias = alias}));
        settings.Prefabs.push_back({.Alias = alias});
    }
    settings.CheckDoubleNames_Presets();
    // The first "A" keeps its name and the later ones get the next free number, A1 and then A2.
    // "Default" is reserved and is renamed.
    EXPECT_THAT(settings.GetAllPresetsAlias(), ElementsAre("A", "A1", "CannotBeDefault", "A2"));
    // A, A1 and A2 are held by other entries, so the next free name is A3. The line below asks for
    // the name that entry 1 already holds, and a name does not clash with itself.
    EXPECT_EQ(settings.CheckPresetName(2, "A"), "A3");
    EXPECT_EQ(settings.CheckPresetName(1, "A1"), "A1");
    EXPECT_EQ(settings.CheckPrefabName(1, "A7"), "A72");
}

}  // namespace
}  // namespace zorvan
