#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

class LoadingScreenManager;

/// Covers the screen while the scene behind it is changed. It lives for the whole run.
class LoadingScreenManager_Template : public SingletonNonPersistant<LoadingScreenManager> {
public:
    /// The cover, active only while loading.
    Handle<SceneObject> SceneThings;
    /// Seconds between a scene being loaded and its activation.
    float delay = 1;

    /// `callback` runs when the scenes are swapped. Does nothing without a screen, or while it is loading.
    static void LoadScene(const std::string& sceneToLoadName, Action callback = {});
    static void LoadScene(int sceneToLoadIndex, Action callback = {});

    bool isLoading() const { return operation || SceneThings->IsActive(); }
    /// From 0 to 1, where 1 is loaded and waiting to be activated.
    float operationProgress() const;

    void OnWake() override;

protected:
    /// Just before the new scene is activated, and a frame after it. `Continua` takes the cover away.
    virtual void BeforeStart() = 0;
    virtual void AfterStart(Action Continua) = 0;
    virtual void ShowLoadingVisuals() = 0;
    virtual void LoadingVisualsUpdate(float progress) = 0;
    /// `Continua` goes on to activate the scene.
    virtual void ShowCompletionVisuals(Action Continua) = 0;

private:
    void Init(const std::string& sceneName, Action callback);
    Routine Load(std::string sceneName);
    Routine FinishOperation();
    void Uncover();

    std::shared_ptr<SceneLoad> operation;
    Action localCallback;
};

/// The game's loading screen: a bar that fills, and a short wait for an interstitial that the new scene asks for.
class LoadingScreenManager : public LoadingScreenManager_Template {
public:
    static constexpr float LOADING_WIDTH = 470;
    /// How long a scene's start is kept covered for an interstitial.
    static constexpr float LongestInterstitialWait = 3;
    /// A wait that has lasted longer than this is reported.
    static constexpr float TimeToWaitForInsterstitial = 8;

    /// A scene that was loaded through this screen is starting.
    static inline bool AtAStart = false;
    /// The ads set this while an interstitial is loading or showing for a scene's start.
    static inline bool WaitInterstitial = false;
    /// The screen is waiting for that.
    static inline bool WaitingOthers = false;
    /// Run as such a wait begins. Each may call the finisher when it is done; the wait does not depend on it.
    static inline std::vector<Action> WaitForOthers_Starter;
    static inline Action WaitForOthers_Finisher;

    static void WaitForOthers_AddStarter(Action act) { WaitForOthers_Starter.push_back(std::move(act)); }

    Handle<SceneObject> loadingBar;
    /// How full the bar is, from 0 to 1, over a second.
    Curve loadingAnimation;

protected:
    void BeforeStart() override;
    void AfterStart(Action Continua) override;
    void ShowLoadingVisuals() override;
    /// The bar follows its curve instead.
    void LoadingVisualsUpdate(float) override {}
    void ShowCompletionVisuals(Action Continua) override { Continua(); }

private:
    Routine WaitForInterstitial(Action Continua);

    RoutineHandle barAnimation_;
    int othersPending_ = 0;
};

}  // namespace zorvan
