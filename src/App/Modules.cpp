#include "App/Modules.h"

#include "ZorvanPlugins/BasicTools/BasicToolsInitializer.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionaryInitialize.h"
#include "ZorvanPlugins/Toasts/ToastInitializer.h"

namespace zorvan {

// The order in which modules start is the registry's: assets/Settings/ZorvanControllerSettings.json.
void AttachModules() {
    // clang-format off
    ImageDictionaryInitialize::Attach();
    ToastInitializer::Attach();
    BasicToolsInitializer::Attach();
    // clang-format on
}

}  // namespace zorvan
