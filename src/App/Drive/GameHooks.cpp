#include "App/Drive/GameHooks.h"

#include <stdexcept>

#include "ZorvanPlugins/PopUps/PopUp.h"

namespace zorvan {

std::vector<std::string> OpenPopUpAliases() {
    if (!PopUp::i()) return {};
    std::vector<std::string> aliases = PopUp::i()->ActiveAdvancedAliases();
    for (std::string& alias : PopUp::i()->ActiveStandardAliases()) aliases.push_back(std::move(alias));
    return aliases;
}

std::optional<ScreenView::Card> CardOn([[maybe_unused]] const SceneObject& object) {
    return {};
}

void SetAdLoads([[maybe_unused]] AdLoads loads) {
    throw std::runtime_error("there is no ad service");
}

}  // namespace zorvan
