#pragma once

namespace zorvan {

class SceneObject;

/// The first scene: it holds the module loader, and finds a pair while the modules start.
void BuildSplash(SceneObject& scene);

}  // namespace zorvan
