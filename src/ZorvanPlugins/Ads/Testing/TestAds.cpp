/*
 * Carries out the buttons of the ad test screen and writes the manager's answers to the console.
 * The load buttons go through Load and the check buttons through Check; both take the manager's
 * function as a pointer, so one path serves several ad types. The show buttons call the manager
 * directly. Answers go into the same list of lines that the event listeners fill, which is why
 * Load and Check note a position before they call.
 */
#include "ZorvanPlugins/Ads/Testing/TestAds.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"

namespace zorvan {
namespace {

/// Empty for an answer that has no line.
std::string LoadLine(Ad_Type type, LoadAdResponse answer) {
    const std::string_view name = type == Ad_Type::Interstitial ? "Interstitital" : EnumName(type);
    switch (answer) {
        case LoadAdResponse::NotInialziedError: return "No se estan Inicializados, No lo cargamos";
        case LoadAdResponse::NoAds: return Format("No se usan Ads, No cargamos el {0}", name);
        case LoadAdResponse::Loading: return Format("Hay otro {0} cargando", name);
        case LoadAdResponse::Loaded: return Format("Ya hay un {0} cargado", name);
        case LoadAdResponse::Error: return "Error inesperado ¿La instancia es null?";
        case LoadAdResponse::Started: return Format("Cargando {0}", name);
        // Only a banner has a line here. The empty string for the other types tells Load to add
        // nothing.
        default: return type == Ad_Type::Banner ? "Ya exite un banner! Destruyelo antes..." : "";
    }
}

void ChangeSceneIfFlow(const std::string& scene, LoadingMode mode) {
    // Without a GameFlow the button does nothing.
    if (GameFlow* flow = GameFlow::i()) flow->ChangeScene(scene, mode);
}

}  // namespace

void TestAds::Banner_LoadAd() {
    Load(Ad_Type::Banner, AdManager::Banner_LoadAd, false);
}

void TestAds::Banner_Show() {
    if (!AdManager::Banner_Exists()) return AddLine("No existe el Banner!");
    // Read once, before the switch, because the line, the call and the button's text all go by the
    // old state. After a hide the button reads "Show", which is what the next press does.
    const bool shown = AdManager::Banner_Shown();
    AddLine(shown ? "Ocultando Banner" : "Mostrando Banner");
    shown ? AdManager::Banner_Hide() : AdManager::Banner_Show();
    ShowHideBannerText->SetText(shown ? "Show" : "Hide");
    Refresh(Ad_Type::Banner);
}

void TestAds::Interstitial_LoadAd() {
    Load(Ad_Type::Interstitial, AdManager::Interstitial_LoadAd, false);
}

void TestAds::Interstitial_LoadShow() {
    Load(Ad_Type::Interstitial, AdManager::Interstitial_LoadAd, true);
}

void TestAds::Interstitial_Check() {
    Check(Ad_Type::Interstitial, AdManager::Interstitial_Check);
}

void TestAds::Interstitial_Show() {
    AddLine("Mostrando Interstitial...");
    AdManager::Interstitial_Show();
    Refresh(Ad_Type::Interstitial);
}

void TestAds::Rewarded_LoadAd() {
    Load(Ad_Type::Rewarded, AdManager::Rewarded_LoadAd, false);
}

void TestAds::Rewarded_LoadShow() {
    Load(Ad_Type::Rewarded, AdManager::Rewarded_LoadAd, true);
}

void TestAds::Rewarded_Check() {
    Check(Ad_Type::Rewarded, AdManager::Rewarded_Check);
}

void TestAds::Rewarded_Show() {
    AddLine("Mostrando Rewarded");
    AdManager::Rewarded_Show();
    Refresh(Ad_Type::Rewarded);
}

void TestAds::GoToMenu() {
    ChangeSceneIfFlow(GameFlow::menuSceneName, LoadingMode::LoadingScreen);
}

// The answer goes before the lines that the call itself brought about.
void TestAds::Load(Ad_Type type, LoadAdResponse (*load)(bool), bool play) {
    const std::size_t position = lines.size();
    const std::string line = LoadLine(type, load(play));
    // If there were 5 lines and the load added one on the spot, that line is at index 5. The
    // answer goes in at 5 and moves it to 6.
    if (!line.empty()) InsertLineAt(line, position);
    Refresh(type);
}

void TestAds::Check(Ad_Type type, AdVideoBehaviourResponse (*check)(bool)) {
    const std::size_t position = lines.size();
    const AdVideoBehaviourResponse answer = check(false);
    // None is reworded; the other answers read as their name and "Ad", such as "Preload Ad".
    const std::string said =
        answer == AdVideoBehaviourResponse::None ? "Do nothing" : Format("{0} Ad", EnumName(answer));
    // No Refresh follows, so the labels catch up through the events or the refresh that runs every
    // second.
    InsertLineAt(Format("{0} Behaviour said: {1}", EnumName(type), said), position);
}

void AdTesterMenuButton::GoToAdTestScene() {
    ChangeSceneIfFlow(SceneName, LoadingMode::ASync);
}

void AdTesterMenuButton::BackToMenu() {
    ChangeSceneIfFlow(GameFlow::menuSceneName, LoadingMode::ASync);
}

}  // namespace zorvan
