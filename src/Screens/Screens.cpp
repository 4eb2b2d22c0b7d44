#include "Screens/Screens.h"

namespace zorvan {

void RegisterScreens() {}

}  // namespace zorvan
