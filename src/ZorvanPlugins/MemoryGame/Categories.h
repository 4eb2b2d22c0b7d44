#pragma once

namespace zorvan {

/// The themes of the pictures. The numbers are saved, and each name is also that of an atlas.
enum class Categories {
    ANIMALS,
    CHRISTMAS,
    COOKING,
    DESSERTS,
    EMOJIS,
    FARM,
    FASTFOOD,
    FLAGS,
    FREAK,
    GREECE,
    JAPAN,
    MEDIEVAL,
    MOVIES,
    OFFICE,
    PET_SHOP,
    SCHOOL,
    TRANSPORT,
    WILD_LIFE,
    WILD_WEST,
};

}  // namespace zorvan
