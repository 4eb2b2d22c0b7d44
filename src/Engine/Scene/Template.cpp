/*
 * Keeps builders in one table under normalised keys and runs them to make objects. A template made
 * from a key looks its builder up at each use, so it may exist before the builder is registered.
 */
#include "Engine/Scene/Template.h"

#include <map>
#include <stdexcept>

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scenes.h"

namespace zorvan {
namespace {
std::map<std::string, Template::Builder> templateBuilders;
}

Template::Template(std::string_view key) : key_(Assets::NormalKey(key)) {}

void Template::Register(std::string_view key, Builder build) {
    templateBuilders[Assets::NormalKey(key)] = std::move(build);
}

Template::operator bool() const {
    return build_ || templateBuilders.contains(key_);
}

SceneObject& Template::Instantiate(SceneObject& parent, bool active) const {
    if (!*this) throw std::invalid_argument("There is no template named \"" + key_ + "\"");
    return parent.AddChild(Name(), [&](SceneObject& object) {
        // Set before the builder runs, so that the builder has the last word.
        object.SetActive(active);
        (build_ ? build_ : templateBuilders.at(key_))(object);
    });
}

SceneObject& Template::Instantiate() const {
    return Instantiate(Scenes::ActiveRoot());
}

}  // namespace zorvan
