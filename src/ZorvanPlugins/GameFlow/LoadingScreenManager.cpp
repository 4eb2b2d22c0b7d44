/*
 * Swaps scenes behind a cover that stays up until the new scene has started. LoadScene passes a
 * valid request to Init, which shows the cover and starts Load; the held load is then released by
 * FinishOperation, which passes Uncover along as the continuation. The derived screen draws the
 * bar and can put off that continuation while WaitInterstitial is set. The chain has to end in
 * Uncover, because it resets both things that isLoading tests, and LoadScene refuses requests
 * until then.
 */
#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"

#include "Engine/Core/Log.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/SceneNames.h"

namespace zorvan {
namespace {

/// The progress of a load that only waits to be activated.
constexpr float HeldProgress = 0.9f;

}  // namespace

void LoadingScreenManager_Template::OnWake() {
    Object().KeepAcrossScenes();
    // An active cover counts as loading, so LoadScene would refuse requests if it were left on.
    SceneThings->SetActive(false);
    SingletonNonPersistant::OnWake();
}

void LoadingScreenManager_Template::LoadScene(const std::string& sceneToLoadName, Action callback) {
    if (!_instance || _instance->isLoading() || sceneToLoadName.empty()) return;
    // The cover would otherwise go up over the old scene for nothing.
    if (!Scenes::Exists(sceneToLoadName)) return Log::Error("There is no scene named \"" + sceneToLoadName + "\"");
    _instance->Init(sceneToLoadName, std::move(callback));
}

void LoadingScreenManager_Template::LoadScene(int sceneToLoadIndex, Action callback) {
    LoadScene(SceneNames::SceneAt(sceneToLoadIndex), std::move(callback));
}

float LoadingScreenManager_Template::operationProgress() const {
    // A held load stops at 0.9, which is shown as 1; 0.45 is shown as 0.5.
    return operation ? Clamp01(operation->Progress() / HeldProgress) : 0;
}

void LoadingScreenManager_Template::Init(const std::string& sceneName, Action callback) {
    localCallback = std::move(callback);
    // Added for each load and removed in Uncover, so that listeners do not pile up.
    Scenes::OnActiveSceneChanged.Add(this, [this] { localCallback.RunOnce(); });
    SceneThings->SetActive(true);
    Start(Load(sceneName));
}

Routine LoadingScreenManager_Template::Load(std::string sceneName) {
    ShowLoadingVisuals();
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    operation = Scenes::Load(sceneName);
    // Keeps the scene from being activated until FinishOperation lets it go.
    operation->held = true;
    // A scene needs no preparing, so a held one is loaded at once.
    LoadingVisualsUpdate(operationProgress());
    ShowCompletionVisuals({this, [this] { Start(FinishOperation()); }});
}

Routine LoadingScreenManager_Template::FinishOperation() {
    if (!operation) co_return;
    co_await Seconds(delay);
    // This clears WaitInterstitial, so it must come before the activation: a request made by the
    // waking scene then survives until AfterStart reads it a frame later.
    BeforeStart();
    operation->held = false;
    co_await NextFrame();
    AfterStart({this, &LoadingScreenManager_Template::Uncover});
}

void LoadingScreenManager_Template::Uncover() {
    Scenes::OnActiveSceneChanged.RemoveAll(this);
    SceneThings->SetActive(false);
    operation = nullptr;
}

void LoadingScreenManager::ShowLoadingVisuals() {
    // An earlier tween that is still running would write the same bar width.
    barAnimation_.Stop();
    barAnimation_ = Start(Tween(1, [this](float time) {
        // The last step ignores the curve, so the bar ends at its full width of 470; a fill of 0.5
        // gives 235.
        const float fill = time < 1 ? loadingAnimation.Evaluate(time) : 1;
        loadingBar->rect.SetSize({fill * LOADING_WIDTH, loadingBar->rect.Size().y});
    }));
}

void LoadingScreenManager::BeforeStart() {
    AtAStart = true;
    WaitInterstitial = WaitingOthers = false;
}

void LoadingScreenManager::AfterStart(Action Continua) {
    AtAStart = false;
    if (!WaitInterstitial) return Continua();
    Start(WaitForInterstitial(std::move(Continua)));
}

Routine LoadingScreenManager::WaitForInterstitial(Action Continua) {
    WaitingOthers = true;
    othersPending_ = std::ssize(WaitForOthers_Starter);
    WaitForOthers_Finisher = {this, [this] { --othersPending_; }};
    // The loop walks a copy, so a starter may add another one while it runs; the new one first
    // runs at the next wait.
    for (const Action& starter : std::vector(WaitForOthers_Starter)) Guarded("a loading screen's starter", starter);

    float waited = 0;
    // Ends when the flag is cleared or after 3 seconds of frame time, so an interstitial that
    // never reports back cannot keep the cover up.
    for (; WaitInterstitial && waited < LongestInterstitialWait; waited += Time::Delta()) co_await NextFrame();
    if (waited > TimeToWaitForInsterstitial) Trace::LogWarning("Interstitial Timeout, disabling Loading Screen");
    WaitInterstitial = WaitingOthers = false;
    WaitForOthers_Finisher = nullptr;
    Continua();
}

}  // namespace zorvan
