#pragma once

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Events/LevelEvents.h"

namespace zorvan {

class HintButton;
class Image;
class InGameUIController;
class Quest;
class TButton;
class TopPanelUI;

/// What the display of any level knows: whether a completed quest waits to be seen, and the way to the quests.
class InGameUIController_Template : public Component, public HasInstance<InGameUIController> {
public:
    virtual void QuestCompleted_Listener(Quest&) { CheckQuestLight(); }
    virtual void ActivateQuestLight() {}
    virtual void DeactivateQuestLight() {}
    virtual void ShowQuestPopUp();
    void CheckQuestLight();

    void OnEnable() override;
    void OnDisable() override;
};

/// Shows that as a light.
class InGameUIController_Quest : public InGameUIController_Template {
public:
    Handle<SceneObject> QuestRedLight;

    void ActivateQuestLight() override { SetLight(true); }
    void DeactivateQuestLight() override { SetLight(false); }

private:
    void SetLight(bool on) {
        if (QuestRedLight) QuestRedLight->SetActive(on);
    }
};

/// The root of a level's display. It sets the rest up at the deal, and asks before the player leaves.
class InGameUIController : public InGameUIController_Template {
public:
    Handle<TopPanelUI> topPanelUI;
    Handle<HintButton> hintBtn;
    Handle<TButton> homeBtn;
    /// Takes the category's colour, or with a `UIGradient` both of its colours.
    Handle<Image> background;

    void Initialize(GEvent_InitLevel& deal);
    /// Pauses the level and opens the quit pop-up.
    void BackToMenu();
    void AndroidBackButtonPressed(bool popUpOpen);

    void OnWake() override;
    void OnDisable() override;

private:
    void PaintBackground(Categories category);
    void OnActiveButtons(GEvent_ActiveButton& buttons);
    void Leave();
    void Stay();
    void StopListening();
};

}  // namespace zorvan
