#include "Screens/Screens.h"

#include "Engine/Drawing/Renderer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Screens/Developer/AdsTestScene.h"
#include "Screens/Effects/FlyingCoins.h"
#include "Screens/Kit/Theme.h"
#include "Screens/Menu/MenuScene.h"
#include "Screens/PopUps/StandardPopUps.h"
#include "Screens/Settings/SettingsScreen.h"
#include "Screens/Start/BareScenes.h"
#include "Screens/Start/LoadingScene.h"
#include "Screens/Start/Splash.h"
#include "Screens/Toasts/ToastStrip.h"

namespace zorvan {

void RegisterScreens() {
    Renderer::background = theme::Ink;
    Scenes::Register("Splash", BuildSplash);
    Scenes::Register("Menu", BuildMenuScene);
    Template::Register("PopUps/SettingsPopUp", BuildSettingsPopUp);
    Template::Register("PopUpPrefabs/PopUpPool", BuildPopUpPool);
    Template::Register("PopUpPrefabs/PopUpObject", BuildStandardPopUp);
    Template::Register("PopUpPrefabs/ConsentPopUp", BuildConsentPopUp);
    Template::Register("PopUpPrefabs/GenericPopUp", BuildGenericPopUp);
    Scenes::Register("LoadingScene", BuildLoadingScene);
    RegisterBareScenes();
    Scenes::Register("AdsTestScene", BuildAdsTestScene);
    Template::Register("ToastDefaultPrefab", BuildToastStrip);
    Template::Register("Particles/ParticleManager", BuildFlyingCoins);
}

}  // namespace zorvan
