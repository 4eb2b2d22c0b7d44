/*
 * Runs one showing of a standard pop-up, from its preset to its answer and back to the pool.
 * `Show` fills the parts, starts the opening animation and holds the buttons back until it has
 * ended. A button then goes through `fireResponse`, which lets one answer out, and on to `Close`,
 * which lets go of the back button and of stopped time; `Destroy` ends the showing. `stage_` keeps
 * this order, though `Close` may come without an answer. The waits use `AfterReal`, because the
 * time scale may be 0 while the pop-up is open.
 */
#include "ZorvanPlugins/PopUps/PopUpObject.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {
namespace {

/// The seconds that a pop-up stays after Yes or No, while its button hides.
constexpr float LingerTime = 0.2f;

void ShowPart(const Handle<SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

// The active state of `MainPanel` is the one mark of use, so that panel has to be set, and
// switching it from elsewhere would upset the pool.
bool PopUpObject::InUse() const {
    return MainPanel->IsActive();
}

void PopUpObject::OnWake() {
    if (acceptBtn) acceptBtn->OnClick.Add(this, &PopUpObject::ButtonYes);
    if (closeBtn) closeBtn->OnClick.Add(this, &PopUpObject::ButtonNo);
}

void PopUpObject::Show(std::shared_ptr<PopUpPreset> pc) {
    if (!pc || !pc->ResponseCallback) return Log::Warning("PopUp ignorado al no tener respuesta");
    // Drops the timers of an earlier showing: a `Destroy` still waiting from its closing would
    // switch this one off.
    StopRoutines();
    myConfig = std::move(pc);
    stage_ = Stage::Asking;
    // Has to come before `FillTexts`, which gives text only to widgets that are active in the
    // tree. `ChoseType` goes ahead of it for the same reason.
    MainPanel->SetActive(true);
    SoundSystem::Play(PopUpOpeningSound);
    if (!myConfig->DisableBackButton && GameFlow::i())
        GameFlow::i()->OnAndroidBackButtonPress.AddUnique({this, &PopUpObject::OnAndroidBackPress});
    ChoseType();
    FillTexts(myConfig->AutoTranslate);
    ShowPart(BackgroundPanel, !myConfig->ClickThrough);
    if (myConfig->StopTime) StopTime(false);
    GetTimesFromAnimator();
    // With an opening clip of 0.5 seconds, presses are ignored for that long; with no timed
    // opening the buttons answer at once.
    ButtonsActive = openingTime <= 0;
    if (!ButtonsActive) AfterReal(openingTime, [this] { EnableButtons(); });
    Animate(true);
}

void PopUpObject::ChoseType() {
    if (myConfig->Type != PopUpType::OkPanel && myConfig->Type != PopUpType::YesNoPanel) return;
    ShowPart(OkPanel, myConfig->Type == PopUpType::OkPanel);
    ShowPart(YesNoPanel, myConfig->Type == PopUpType::YesNoPanel);
}

void PopUpObject::FillTexts(bool translate) {
    const auto fill = [translate](const Handle<Text>& widget, const std::string& text) {
        if (!widget) return;
        widget->SetEnabled(!text.empty());
        if (!text.empty() && widget->Object().IsActiveInTree())
            widget->SetText(translate ? Localization::TranslateNoError(text) : text);
    };
    const PopUpPreset& preset = *myConfig;
    ShowPart(_TitlePanel, !preset.TitleText.empty());
    ShowPart(_ContentPanel, preset.ContentImage || !preset.ContentText.empty());
    fill(_TitleText, preset.TitleText);
    fill(_ContentText, preset.ContentText);
    fill(_OkText, preset.OkText);
    fill(_YesText, preset.YesText);
    fill(_NoText, preset.NoText);
    if (!_ContentImage) return;
    _ContentImage->SetSprite(preset.ContentImage);
    _ContentImage->SetEnabled(bool(preset.ContentImage));
}

void PopUpObject::GetTimesFromAnimator() {
    // Both state names are needed: if either is empty, both times are 0.
    const bool timed = Animator && !OpeningStateName.empty() && !ClosingStateName.empty();
    openingTime = timed ? Animator->ClipLength(OpeningStateName) : 0;
    closingTime = timed ? Animator->ClipLength(ClosingStateName) : 0;
}

bool PopUpObject::fireResponse(PopUpResponse resp) {
    if (!ButtonsActive || stage_ != Stage::Asking) return false;
    // Set before the callback runs, so that a press made from inside it is refused.
    stage_ = Stage::Answered;
    // Whatever the caller does with the answer, the pop-up has to close and let time run again.
    Guarded(myConfig->Alias, [&] { myConfig->ResponseCallback.RunOnce(resp); });
    return true;
}

void PopUpObject::AnswerAndLinger(PopUpResponse resp) {
    if (!fireResponse(resp)) return;
    if (acceptBtn) acceptBtn->Hide();
    AfterReal(LingerTime, [this] { Close(); });
}

void PopUpObject::ButtonOK() {
    if (fireResponse(PopUpResponse::Ok)) Close();
}

void PopUpObject::ButtonOutside() {
    if (myConfig && myConfig->ClickOutsideCloses && fireResponse(PopUpResponse::ClickOutside)) Close();
}

void PopUpObject::Close() {
    if (stage_ != Stage::Asking && stage_ != Stage::Answered) return;
    stage_ = Stage::Closing;
    // Cancels the linger after Yes or No, and an opening timer that would turn the buttons on
    // again during the closing.
    StopRoutines();
    if (GameFlow::i()) GameFlow::i()->OnAndroidBackButtonPress.RemoveAll(this);
    if (myConfig->StopTime) StopTime(true);
    DisableButtons();
    if (!Animate(false)) return Destroy();
    AfterReal(closingTime, [this] { Destroy(); });
}

void PopUpObject::Destroy() {
    stage_ = Stage::Idle;
    MainPanel->SetActive(false);
}

// Acts on the whole game. Resuming sets a scale of 1 and a physics step of 0.02 seconds, which is
// 50 steps a second, whatever the values were before.
void PopUpObject::StopTime(bool resume) {
    Time::scale = resume ? 1 : 0;
    Time::physicsStep = resume ? 0.02f : 0;
}

bool PopUpObject::Animate(bool shown) {
    if (!Animator || AnimatorControlBool.empty()) return false;
    Animator->SetBool(AnimatorControlBool, shown);
    return true;
}

}  // namespace zorvan
