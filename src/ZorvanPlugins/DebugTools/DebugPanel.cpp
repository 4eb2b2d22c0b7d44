/*
 * Drives a developer's panel that can overwrite the player's level history, and a separate frame
 * rate label. The template checks the typed number and rebuilds the history, while a subclass
 * supplies the set-up and may alter each faked win. The concrete panel adds an interstitial
 * counter and a log view, both wired as it initializes.
 */
#include "ZorvanPlugins/DebugTools/DebugPanel.h"

#include "Engine/Core/Strings.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour_Interstitial.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void DebugPanel_Template::OnStart() {
    if (dontDestroyOnLoad) Object().KeepAcrossScenes();
    Object().SetActive(false);
    Initialize();
}

void DebugPanel_Template::DebugPanel_Activate() {
    MainPanel->SetActive(!MainPanel->IsActive());
}

void DebugPanel_Template::DebugPanel_FakeLevels() {
    const std::optional<int> level = ParseInt(FakeInput->Value());
    if (!level) return Trace::LogError("DEBUG_PANEL: NO ES UN NUMERO");
    // Zero passes: the loop in `FakeLevels` then adds nothing and the history is left empty.
    if (*level < 0 || *level > DBReader::GetMaxLevel()) return Trace::LogError("DEBUG_PANEL: Nivel no encontrado");
    FakeLevels(*level);
}

void DebugPanel_Template::FakeLevels(int levelToFakeTo) {
    Profile* profile = GameFlow::isInstaceNull() ? nullptr : GameFlow::CurrentProfile();
    if (!profile) return Trace::LogError("DEBUG_PANEL: NO Encuentro GAMEFLOW");
    profile->LevelHistory.clear();
    // Levels count from 1, so 3 gives wins of 1, 2 and 3.
    for (int level = 1; level <= levelToFakeTo; ++level) {
        profile->LevelHistory.push_back(Fake_ModifyLevelProfile(LevelProfile::Won(level)));
    }
}

void DebugPanel::Initialize() {
    Ad_Video_Behaviour_Interstitial::OnInterstitialCheck.Add(
        this, [this](int count) { InterstitialCheckText->SetText(Format("Interstitial count: {0}\n", count)); });
    InterstitialCheckText->SetText("");
    logsPanel->SetActive(false);
    showLogsBtn->OnClick.Add(this, &DebugPanel::ShowLogsPanel);
}

void DebugPanel::ShowLogsPanel() {
    logsPanel->SetActive(!logsPanel->IsActive());
}

void fps::OnWake() {
    Object().SetActive(false);
}

Routine fps::FPSCOUNTER() {
    for (;;) {
        // A frame without elapsed time keeps the old text rather than divide by zero. It samples
        // one frame: 0.02 seconds reads 50.00.
        if (Time::RealDelta() > 0) texto->SetText(Format("{0:.2f}", 1 / Time::RealDelta()));
        co_await RealSeconds(1);
    }
}

}  // namespace zorvan
