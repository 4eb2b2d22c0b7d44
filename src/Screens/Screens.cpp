#include "Screens/Screens.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Screens/Start/Splash.h"
#include "Screens/Toasts/ToastStrip.h"

namespace zorvan {

void RegisterScreens() {
    Scenes::Register("Splash", BuildSplash);
    Template::Register("ToastDefaultPrefab", BuildToastStrip);
}

}  // namespace zorvan
