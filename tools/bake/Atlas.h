#pragma once

#include <string>
#include <vector>

#include "Sprite.h"

namespace zorvan::bake {

/// Writes each sprite as `<stem>/<name>.png` and `<name>.half.png`, and their index, `<stem>.json`.
void WriteAtlas(const std::string& stem, const std::vector<Sprite>& sprites);

}  // namespace zorvan::bake
