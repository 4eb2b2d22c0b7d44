#pragma once

namespace zorvan {

class SceneObject;

/// The cover between scenes: a ripple of cards turning over, above the bar. It is loaded once and then kept.
void BuildLoadingScene(SceneObject& scene);

}  // namespace zorvan
