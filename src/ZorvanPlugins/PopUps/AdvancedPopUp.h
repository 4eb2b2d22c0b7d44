#pragma once

#include <memory>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace zorvan {

class TButton;
class Template_Animation_UIPanel;

/// What the opening of a pop-up sounds like, unless the pop-up has a sound of its own.
inline constexpr auto PopUpOpeningSound = "PopUp_open";

/// Base of the hand-made pop-ups that `PopUp::ShowAdvancedPopUp` opens by alias. One instance serves the whole run,
/// and is also activated for a frame on the splash without being opened: bind buttons in `OnWake`, and do the work of
/// an opening in `InitializePopUp`.
///
/// The first `Close` of an opening fixes its outcome. From then on no tap, bound button or further close does anything;
/// the exit plays, the object is deactivated, and the outcome runs once.
///
///     void OnWake() override { Bind(exitBtn, {this, &QuitPopUp::YesClicked}); }
///     void InitializePopUp() override { Enter(); }
///     void ClosePopUp() override { Close(OnClose); }
///     void YesClicked() { Close(OnQuit); }
class AdvancedPopUp : public Component {
public:
    bool AndroidBackClosable = false;
    /// Plays the entry and the exit. Without one they take no time.
    Handle<Template_Animation_UIPanel> animPanel;

    /// Closes with the outcome that the back key should have.
    virtual void ClosePopUp() = 0;
    virtual void InitializePopUp() = 0;

    /// Activates the object and starts afresh: the waits and listeners of an earlier opening are dropped, and an exit
    /// that is still playing ends at once, with its outcome.
    void Open();
    /// Opened, and not yet asked to close.
    bool IsOpen() const { return stage_ == Stage::Open; }
    bool IsClosing() const { return stage_ == Stage::Closing; }

    /// A flag for the pop-up's own handlers to ask. It is off as an opening begins, and once it is closing.
    bool Interactable() const { return _interactable && IsOpen(); }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// An override has to call this.
    void OnDisable() override;

protected:
    /// Played as an opening begins. One that plays a sound of its own as it opens gives none here.
    virtual std::string_view OpeningSound() const { return PopUpOpeningSound; }
    /// A click of `button`, if there is one, runs `action` while the pop-up is open.
    void Bind(const Handle<TButton>& button, Action action);
    /// The owner for listeners and callbacks that must not outlast this opening: they go at its first close.
    const Tracked* ThisOpening() const { return opening_.get(); }

    /// Plays the entry; at its end the pop-up becomes interactable and `entered` runs.
    void Enter(Action entered = {});
    /// False, and nothing happens, when the pop-up is not open.
    bool Close(Action outcome = {});

    /// Runs once for each close. An override ends in `ExitAfter`, or sees to it that `FinishClose` is called.
    virtual void PlayExit() { ExitAfter(0); }
    /// Waits, plays the panel's exit and finishes the close.
    void ExitAfter(float gameSeconds);
    void FinishClose();

private:
    enum class Stage { Closed, Open, Closing };

    struct Opening : Tracked {
        explicit Opening(bool over) {
            if (over) Expire();
        }
    };

    void SetStage(Stage stage);

    Stage stage_ = Stage::Closed;
    bool _interactable = false;
    std::unique_ptr<Opening> opening_ = std::make_unique<Opening>(true);
    Action outcome_;
};

}  // namespace zorvan
