#include "App/Modules.h"

#include "ZorvanPlugins/ImageDictionary/ImageDictionaryInitialize.h"

namespace zorvan {

// The order in which modules start is the registry's: assets/Settings/ZorvanControllerSettings.json.
void AttachModules() {
    // clang-format off
    ImageDictionaryInitialize::Attach();
    // clang-format on
}

}  // namespace zorvan
