#pragma once

#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/VantuLocalization/Language.h"

namespace zorvan::kit {

/// Keeps a row in the order that its language reads. In one that reads from right to left its parts change sides, its
/// texts their alignment and its arrows their direction; a row that a stack lays out is stacked the other way. It
/// follows the language while it is enabled.
class ReadingOrder : public Component {
public:
    /// The parts that change sides within their parent: without any, the children of its own object.
    std::vector<Handle<SceneObject>> parts;
    /// Pictures that point along the row.
    std::vector<Handle<SceneObject>> arrows;

    /// Takes the order of `language`; `Unknown` is the selected one.
    void Translate(Language language = Language::Unknown);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Mirror();

    bool mirrored_ = false;
};

/// Puts a `ReadingOrder` on `holder`, for these parts or else for all of its children.
ReadingOrder& InReadingOrder(SceneObject& holder, std::vector<Handle<SceneObject>> parts = {},
                             std::vector<Handle<SceneObject>> arrows = {});

}  // namespace zorvan::kit
