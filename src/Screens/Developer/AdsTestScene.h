#pragma once

namespace zorvan {

class SceneObject;

/// The developers' screen for trying ads. Its captions are not translated.
void BuildAdsTestScene(SceneObject& scene);

}  // namespace zorvan
