#include "App/Modules.h"

namespace zorvan {

void AttachModules() {}

}  // namespace zorvan
