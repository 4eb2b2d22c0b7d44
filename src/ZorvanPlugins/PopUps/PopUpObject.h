#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/PopUps/PopUpPreset.h"

namespace zorvan {

class AnimTButton;
class Animator;
class Image;
class TButton;
class Text;

/// A standard pop-up: it shows a preset and delivers the first answer of that showing. It runs on real time, and all
/// of its parts but `MainPanel` are optional.
class PopUpObject : public Component {
public:
    Handle<SceneObject> MainPanel, BackgroundPanel, YesNoPanel, OkPanel, _TitlePanel, _ContentPanel;
    Handle<Text> _TitleText, _ContentText, _OkText, _YesText, _NoText;
    Handle<Image> _ContentImage;
    /// Yes and No. The template binds the Ok button and the backdrop itself.
    Handle<AnimTButton> acceptBtn;
    Handle<TButton> closeBtn;

    Handle<zorvan::Animator> Animator;
    /// The bool that is set while the pop-up shows, and the states whose lengths time the opening and the closing.
    std::string AnimatorControlBool, OpeningStateName, ClosingStateName;

    bool ButtonsActive = true;
    std::shared_ptr<PopUpPreset> myConfig;

    /// From `Show` until the closing clip has ended.
    bool InUse() const;
    void Show(std::shared_ptr<PopUpPreset> pc);
    /// Gives no answer.
    void Close();
    /// Back to the pool.
    void Destroy();

    void ButtonYes() { AnswerAndLinger(PopUpResponse::Yes); }
    void ButtonNo() { AnswerAndLinger(PopUpResponse::No); }
    void ButtonOK();
    void ButtonOutside();
    void OnAndroidBackPress() { Close(); }
    void DisableButtons() { ButtonsActive = false; }
    void EnableButtons() { ButtonsActive = true; }

    static void StopTime(bool resume);

    void OnWake() override;

private:
    enum class Stage { Idle, Asking, Answered, Closing };

    void ChoseType();
    void FillTexts(bool translate);
    void GetTimesFromAnimator();
    /// False when the buttons do not answer, or one already has.
    bool fireResponse(PopUpResponse resp);
    void AnswerAndLinger(PopUpResponse resp);
    /// False when there is no animator to tell.
    bool Animate(bool shown);

    Stage stage_ = Stage::Idle;
    float openingTime = 0, closingTime = 0;
};

}  // namespace zorvan
