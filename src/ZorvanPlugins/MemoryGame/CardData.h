#pragma once

#include <cstdint>

#include "Engine/Assets/Sprite.h"
#include "ZorvanPlugins/MemoryGame/Categories.h"

namespace zorvan {

class JsonFields;

/// One pair of a level. Two cards match when their ids are equal.
struct CardData {
    std::uint32_t ID = 0;
    /// Saved as its place among the pictures of the category.
    Sprite sprite;
    Categories category = Categories::ANIMALS;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
