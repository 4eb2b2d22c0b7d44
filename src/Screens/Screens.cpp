#include "Screens/Screens.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Screens/Start/Splash.h"

namespace zorvan {

void RegisterScreens() {
    Scenes::Register("Splash", BuildSplash);
}

}  // namespace zorvan
