#pragma once

namespace zorvan {

/// Registers every scene and template of the game under its name.
void RegisterScreens();

}  // namespace zorvan
