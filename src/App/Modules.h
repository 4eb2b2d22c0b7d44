#pragma once

namespace zorvan {

/// Attaches the game's modules. Called once, after the screens are registered and before the first scene opens.
void AttachModules();

}  // namespace zorvan
