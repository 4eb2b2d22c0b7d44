/*
 * Checks the displays around the board: the quest light, the lightning effect, the low time
 * warning and the start countdown. Level 1 is started for every test, because the parts under test
 * hang below the canvas of the running InGameUIController. The tests add the missing objects
 * there, raise the game's own events and let time pass. They then read colours, scales and sounds.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Controllers/GameController.h"
#include "Game/Hud/InGameUIController.h"
#include "Game/Hud/LevelEffects.h"
#include "Game/Hud/StartGameUI.h"
#include "Game/Hud/TopPanelUI.h"
#include "Support/Diary.h"
#include "Support/PlayerTest.h"
#include "ZorvanPlugins/Quests/QuestManager.h"

namespace zorvan {
namespace {

class Hud : public PlayerTest {
protected:
    void SetUp() override { StartLevel(1); }

    static SceneObject& GameCanvas() { return InGameUIController::i()->Object(); }
};

TEST_F(Hud, TheQuestLightShinesFromACompletedQuestUntilTheListIsOpened) {
    SceneObject& light = GameCanvas().AddChild("Light");
    // Links the light while the child is being built; the light is created first so that there is
    // something to link.
    const auto build = [&light](SceneObject& it) { it.Add<InGameUIController_Quest>().QuestRedLight = light; };
    auto& display = *GameCanvas().AddChild("Quests", build).Get<InGameUIController_Quest>();
    EXPECT_FALSE(light.IsActive());

    Quest quest;
    QuestManager::i()->OnQuestCompleted.Raise(quest);
    EXPECT_TRUE(light.IsActive());
    display.ShowQuestPopUp();
    EXPECT_TRUE(HasPopUp("QuestPopUp"));
    EXPECT_FALSE(light.IsActive());

    Step(0.5);
    Back();
    Step(1);
    // With the board cleared, a completed quest is only noted in the player's profile, and the
    // light itself stays off.
    ClearBoard();
    QuestManager::i()->OnQuestCompleted.Raise(quest);
    EXPECT_TRUE(Player().QuestLightActive);
    EXPECT_FALSE(light.IsActive()) << "it waits for the next level";
}

TEST_F(Hud, EffectsFindTheirImagesAndFollowAnAnimator) {
    SceneObject& extras = GameCanvas().AddChild("Extras");
    // The effects are given no reference to these two images, so the object names are what
    // connects them. Both start out transparent, so any colour seen later comes from the effect.
    const Image& flash = extras.AddChild("Flash").Add<Image>("Kit/glow", Color::Clear());
    const Image& circle = extras.AddChild("CicleFlash").Add<Image>("Kit/ring", Color::Clear());
    auto& effects = SceneObject::Create("Effects").Add<AnimatorSettings>();
    effects.circleScale = 3;
    // The alpha runs from 1 to 0.25 within 0.2 seconds, then the end of the clip calls
    // PlayLightningEffect. After 0.3 seconds both have happened, so the flash keeps 0.25 while the
    // circle is opaque at scale 3.
    Clip lightning =
        Clip()
            .Track({&effects, [&effects](float alpha) { effects.flashAlpha = alpha; }}, {{0, 1}, {0.2f, 0.25f}})
            .AtEnd({&effects, &AnimatorSettings::PlayLightningEffect});
    effects.Object().Add<Animator>().Layer().State("Lightning", std::move(lightning));
    Step(0.3);
    EXPECT_EQ(flash.GetColor(), Color::White().WithAlpha(0.25f));
    EXPECT_EQ(circle.GetColor(), Color::White());
    EXPECT_EQ(circle.GetRect().Scale(), (Vec2{3, 3}));
    EXPECT_EQ(TakeSounds("magic"), 1);
}

TEST_F(Hud, TheLowTimeWarningTicksOnceABeatAndEndsAtRest) {
    const Text& clock = *InGameUIController::i()->topPanelUI->timeText;
    const Color calm = clock.GetColor();
    int ticks = 0;
    // The third beat is at its peak by the end.
    for (int frame = 0; frame < 129; ++frame) {
        // The event is raised again on every frame, and this must not restart the beat: 129 raises
        // still give three ticks.
        GameController::OnActiveNoTimeUI.Raise(true);
        GetDriver().Frames(1);
        ticks += TakeSounds("countdown_notime");
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_NE(clock.GetColor(), calm);

    GameController::OnActiveNoTimeUI.Raise(false);
    // No frame passes after the event, so colour and scale have to be reset within the call
    // itself.
    EXPECT_EQ(clock.GetColor(), calm);
    EXPECT_EQ(clock.GetRect().Scale(), (Vec2{1, 1}));
}

TEST_F(Hud, StartLabelsComeOneASecondAndStandStillInAPause) {
    GameCanvas().AddChild("Countdown", [](SceneObject& it) {
        it.Add<StartGameUI>().labelTemplate = {"Word", [](SceneObject& word) { word.Add<StartGameLabel>(); }};
    });
    Diary diary;
    StartGameUI::OnAnimationEnd.Add(diary.Writes("end"));
    // Each label is paired with the sound at the same index: "1" with "count", "Go" with
    // "label_appear".
    GEvent_StartGameAnimData{.labelsData = {"1", "Go"}, .labelsAlias = {"count", "label_appear"}}.FireEvent();
    Step(0.05);
    EXPECT_EQ(TakeSounds("count"), 1);

    GameController::i()->SetGamePaused(true);
    // Three seconds would be enough for both labels. Only unpaused time counts, so "Go" comes by
    // 0.05 + 1 = 1.05 seconds and the end by 2.1.
    Step(3);
    GameController::i()->SetGamePaused(false);
    Step(1);
    EXPECT_EQ(TakeSounds("label_appear"), 1);
    EXPECT_EQ(diary.Take(), "");
    Step(1.05);
    EXPECT_EQ(diary.Take(), "end");
}

}  // namespace
}  // namespace zorvan
