#include "App/Drive/GameHooks.h"

#include <stdexcept>

namespace zorvan {

std::vector<std::string> OpenPopUpAliases() {
    return {};
}

std::optional<ScreenView::Card> CardOn([[maybe_unused]] const SceneObject& object) {
    return {};
}

void SetAdLoads([[maybe_unused]] AdLoads loads) {
    throw std::runtime_error("there is no ad service");
}

}  // namespace zorvan
