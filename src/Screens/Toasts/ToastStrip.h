#pragma once

namespace zorvan {

class SceneObject;

/// The default toast: a dark strip, as large as its text, that rises near the bottom of the screen. A tap hides it.
void BuildToastStrip(SceneObject& root);

}  // namespace zorvan
