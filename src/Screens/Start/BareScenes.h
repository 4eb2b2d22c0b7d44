#pragma once

namespace zorvan {

/// Gives each scene of the app flow that has no screen of its own a plain one, so that the flow can always go there.
void RegisterBareScenes();

}  // namespace zorvan
