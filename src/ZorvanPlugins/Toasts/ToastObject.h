#pragma once

#include <string>

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

class Animator;
class LayoutGroup;
class Text;

/// One toast, on the root of its template: a strip with a text that is broken into lines to fit the screen.
class ToastObject : public Component {
public:
    /// Active exactly while the toast is in use.
    Handle<SceneObject> MainPanel;
    Handle<Text> MainText;
    /// The layout around the text, whose padding the text cannot use.
    Handle<LayoutGroup> HorizontalLayout;
    /// Real seconds; with 0 or less the toast stays until it is closed.
    float MaxDuration = 3;
    /// Optional. Its parameter is true while the toast shows, and its hide clip ends in `AnimationFinished`.
    Handle<Animator> animator;
    std::string AnimControlBool, AnimShownState;
    /// Breaks lines by whole words against the screen's pixels, instead of by glyphs.
    bool OldCalculations = false;
    /// Runs once, when the toast closes.
    Action OnFinished;

    bool InUse() const { return MainPanel && MainPanel->IsActive(); }
    void Show(const std::string& toastText);
    /// Keeps a showing toast up for another full countdown.
    void Renew(const std::string& toastText);
    /// Hides it ahead of time.
    void Skip();
    void CloseToast();
    void AnimationFinished() { CloseToast(); }

    void changeText(const std::string& text);
    /// The width that a line may take.
    int RealScreenWidth() const;

private:
    void RestartCountdown();
    float SidePadding() const;
    std::string BreakByGlyphs(std::string_view text) const;
    std::string BreakByWords(std::string_view text) const;

    RoutineHandle countdown_;
};

}  // namespace zorvan
