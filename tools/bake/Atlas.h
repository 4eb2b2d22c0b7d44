#pragma once

#include <string>
#include <vector>

#include "Sprite.h"

namespace zorvan::bake {

/// Packs the sprites and writes `<stem>.png`, `<stem>.half.png` and their index, `<stem>.json`.
void WriteAtlas(const std::string& stem, const std::vector<Sprite>& sprites);

}  // namespace zorvan::bake
