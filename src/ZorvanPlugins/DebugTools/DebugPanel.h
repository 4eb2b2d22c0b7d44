#pragma once

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/GameFlow/Records/LevelProfile.h"

namespace zorvan {

class TButton;
class Text;
class TextField;

/// The developer's panel, which can fake a level history. It hides its object as it starts.
class DebugPanel_Template : public Component {
public:
    bool dontDestroyOnLoad = false;
    Handle<SceneObject> MainPanel;
    Handle<TextField> FakeInput;

    /// Shows or hides `MainPanel`.
    void DebugPanel_Activate();
    /// Fakes the levels up to the one that is typed.
    void DebugPanel_FakeLevels();
    /// Replaces the history by wins of the levels up to this one, without saving.
    virtual void FakeLevels(int levelToFakeTo);

    void OnStart() override;

protected:
    virtual void Initialize() = 0;
    virtual LevelProfile Fake_ModifyLevelProfile(LevelProfile levelProfile) = 0;
};

/// Also shows the count by which interstitials are paced.
class DebugPanel : public DebugPanel_Template {
public:
    Handle<TButton> showLogsBtn;
    Handle<SceneObject> logsPanel;
    Handle<Text> InterstitialCheckText;

    /// Shows or hides `logsPanel`.
    void ShowLogsPanel();

protected:
    void Initialize() override;
    LevelProfile Fake_ModifyLevelProfile(LevelProfile levelProfile) override { return levelProfile; }
};

/// A label for the frame rate. It hides its object as it wakes.
class fps : public Component {
public:
    Handle<Text> texto;

    /// Once started, refreshes the label every second.
    Routine FPSCOUNTER();

    void OnWake() override;
};

}  // namespace zorvan
