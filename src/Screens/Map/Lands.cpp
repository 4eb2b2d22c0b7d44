/*
 * Holds the scenery of the map's pages as plain data, and finds the land that a tile belongs to.
 * One function fills in each Land; Lands() gathers them once, in the order of the pages, and
 * LandOfTile() answers a reference into that same list. The place in the list therefore is the
 * page's index, and callers may get it back by subtracting addresses. A new land needs at least
 * one band and two sights, as the level panel's postcard takes its last band and first two sights
 * unchecked.
 */
#include "Screens/Map/Lands.h"

#include <algorithm>

namespace zorvan::map {
namespace {

using enum Life;

// The order is top, then bottom, which is also how the ground's mesh takes a gradient apart.
constexpr theme::Gradient Shades(std::uint32_t top, std::uint32_t bottom) {
    return {Color::Hex(top), Color::Hex(bottom)};
}

constexpr Prop Cloud(float size) {
    return {"Tiles/cloud", size, Drifts, theme::White.WithAlpha(0.85f)};
}

Land Forest() {
    // Both stand among the sights and again among the fillers, so each is sure of one place and
    // may turn up again where there is room.
    constexpr Prop Fir{"Map/evergreen-tree", 220, Sways}, Oak{"Map/deciduous-tree", 210, Sways};
    // The far trees use the same pictures at little more than half the size. They name no Life and
    // so keep the default, Still.
    constexpr Prop FarFir{"Map/evergreen-tree", 130}, FarOak{"Map/deciduous-tree", 110};
    // A band's depth runs from the horizon to the bottom of the page. With the horizon at 100 and
    // the bottom at -900, the first edge lies round 100 + 1000 * 0.02 = 120, just above the
    // horizon, and the third round 100 - 1000 * 0.33 = -230. Depths grow down the list, so that
    // nearer bands cover farther ones.
    return {.title = "<MAP_FOREST>",
            .sky = Shades(0x58B9F2, 0xDDF6FF),
            .bands = {{-0.02f, 30, 900, Shades(0x62BE8C, 0x3FA57C)},
                      {0.025f, 22, 1250, Shades(0xA5E07E, 0x5FC06E)},
                      {0.33f, 44, 1500, Shades(0x8FD877, 0x4DB76E)},
                      {0.66f, 50, 1300, Shades(0x72CC72, 0x2FA672)}},
            .skyline = {{Cloud(220), -0.62f, 130}, {Cloud(260), 0.72f, 200}},
            .landmarks = {{FarFir, -0.9f, 30},
                          {FarOak, -0.74f, 15},
                          {FarFir, -0.36f, 20},
                          {FarOak, 0.3f, 25},
                          {FarFir, 0.86f, 35}},
            .sights = {{"Map/tent", 200},
                       Fir,
                       Oak,
                       {"Map/rabbit", 120, Hops},
                       {"Map/sunflower", 125, Sways},
                       {"Map/chipmunk", 100, Hops},
                       {"Map/butterfly", 76, Floats}},
            .fillers = {Fir, Oak, {"Map/mushroom", 84}, {"Map/tulip", 80, Sways}},
            .speck = {"Tiles/tuft", 40, Still, Color::Hex(0x2A9455).WithAlpha(0.35f)},
            .road = Color::Hex(0xF6E3B0),
            .dashes = Color::Hex(0xC9A45F)};
}

Land Beach() {
    constexpr Prop Palm{"Map/palm-tree", 230, Sways};
    // The first band has no wave height, which makes the sea's far edge a level line. The white
    // band has the same wave as the sand right after it and lies 0.018 of the depth higher, so a
    // thin strip of it shows between sea and sand. As water it also washes up and down, while the
    // sand stays still.
    return {
        .title = "<MAP_BEACH>",
        .sky = Shades(0x4FB4F5, 0xD2F4FF),
        .bands = {{-0.085f, 0, 900, Shades(0x1E9BDD, 0x27B5E2)},
                  {-0.03f, 7, 260, Shades(0x38BFE6, 0x7FE3E6), true},
                  {0.018f, 14, 520, Shades(0xFFFFFF, 0xFFFFFF), true},
                  {0.036f, 14, 520, Shades(0xEFD08F, 0xEFD08F)},
                  {0.07f, 18, 760, Shades(0xFFEDBA, 0xFBDD98)},
                  {0.6f, 46, 1400, Shades(0xFFE7AA, 0xF3C97D)}},
        .skyline = {{Cloud(200), -0.5f, 250}, {Cloud(230), 0.74f, 230}},
        .landmarks = {{{"Map/sailboat", 140, Floats}, -0.72f, 90},
                      {{"Map/desert-island", 130}, 0.8f, 130},
                      {{"Map/spouting-whale", 90, Floats}, 0.1f, 40}},
        .sights = {{"Map/umbrella-on-ground", 200}, Palm, Palm, {"Map/crab", 115, Hops}, {"Map/turtle", 115, Sways}},
        .fillers = {Palm, {"Map/spiral-shell", 76}, {"Map/hibiscus", 70, Sways}, {"Map/coconut", 70}},
        .speck = {"Tiles/ripple", 64, Still, Color::Hex(0xD9A95A).WithAlpha(0.35f)},
        .road = theme::White,
        .dashes = Color::Hex(0x38BFE6)};
}

Land Desert() {
    // Listed twice among the sights, as each entry there is placed once; the page thus gets two of
    // them besides any that fill the gaps.
    constexpr Prop Cactus{"Map/cactus", 180};
    // The glow and the disc share one place and one colour, and the wider glow comes first, so it
    // makes a halo behind the disc. They belong to the skyline, so the dunes can cover them.
    return {.title = "<MAP_DESERT>",
            .sky = Shades(0xF2726B, 0xFFE0A0),
            .bands = {{-0.025f, 34, 800, Shades(0xD9764A, 0xC9643F)},
                      {0.025f, 26, 1150, Shades(0xFBC470, 0xEB9A4C)},
                      {0.3f, 60, 1300, Shades(0xF9BC66, 0xE48C45)},
                      {0.64f, 64, 1100, Shades(0xF5AE5A, 0xD9763D)}},
            .skyline = {{{"Kit/glow", 520, Still, Color::Hex(0xFFF3C4)}, 0.66f, 90},
                        {{"Kit/disc", 200, Still, Color::Hex(0xFFF3C4)}, 0.66f, 90}},
            .landmarks = {{{"Map/eagle", 90, Drifts}, -0.55f, 130},
                          {{"Map/cactus", 90}, -0.85f, 20},
                          {{"Map/camel", 80}, -0.1f, 20}},
            .sights = {{"Map/camel", 210, Sways, Color::Hex(0xD9B8A0)},
                       Cactus,
                       Cactus,
                       {"Map/snake", 115, Sways},
                       {"Map/amphora", 110},
                       {"Map/lizard", 100, Hops},
                       {"Map/scorpion", 90, Hops}},
            .fillers = {Cactus, {"Map/rock", 100}, {"Map/cactus", 90}},
            .speck = {"Tiles/ripple", 76, Still, Color::Hex(0xB85C2C).WithAlpha(0.28f)},
            .road = Color::Hex(0xFFE9BE),
            .dashes = Color::Hex(0xD9764A)};
}

Land Snowland() {
    // The forest's tree picture, tinted pale blue to suit the snow.
    constexpr Prop Fir{"Map/evergreen-tree", 210, Sways, Color::Hex(0xB4E6FF)};
    constexpr auto Peak = "Tiles/peak";
    // The peaks make up the whole skyline, and there are no landmarks: the list stays empty. This
    // is the one land that sets `snows`.
    return {.title = "<MAP_SNOW>",
            .sky = Shades(0x5A7FE0, 0xCFE6FF),
            .bands = {{-0.01f, 20, 900, Shades(0xC3DAF7, 0xB0CCF2)},
                      {0.03f, 22, 1200, Shades(0xFFFFFF, 0xC9DFF8)},
                      {0.34f, 48, 1400, Shades(0xF7FBFF, 0xBDD7F5)},
                      {0.67f, 52, 1200, Shades(0xF0F7FF, 0xA9C8F0)}},
            .skyline = {{{Peak, 340}, -0.4f, 40},
                        {{Peak, 440}, -0.82f, 70},
                        {{Peak, 300}, 0.3f, 30},
                        {{Peak, 480}, 0.78f, 90}},
            .sights = {{"Map/snowman", 200, Sways},
                       Fir,
                       Fir,
                       {"Map/deer", 160},
                       {"Map/penguin", 125, Hops},
                       {"Map/sled", 125},
                       {"Map/seal", 115, Sways}},
            .fillers = {Fir, Fir, {"Map/ice", 76}},
            .speck = {"Kit/spark", 34, Still, Color::Hex(0x8FB6EA).WithAlpha(0.5f)},
            .road = Color::Hex(0x9CC8F5),
            .dashes = theme::White,
            .snows = true};
}

Land Space() {
    // These two are far larger than the other scenery and mostly transparent, so that they tint
    // the sky instead of hiding it.
    constexpr Prop Nebula{"Kit/glow", 1300, Still, Color::Hex(0xE05CD0).WithAlpha(0.35f)};
    constexpr Prop Haze{"Kit/glow", 1200, Still, Color::Hex(0x3FA9FF).WithAlpha(0.3f)};
    // The bands begin at 0.83 of the way down, so the sky takes up nearly the whole page. The haze
    // can therefore hang 750 below the horizon and still lie behind everything else, as the
    // skyline is drawn before the ground.
    return {.title = "<MAP_SPACE>",
            .sky = Shades(0x17123F, 0x4A2F9E),
            .bands = {{0.83f, 26, 800, Shades(0x6E62B8, 0x4A3F94)}, {0.88f, 22, 1100, Shades(0xA59CDD, 0x6E62B8)}},
            .skyline = {{Nebula, 0.7f, -250},
                        {Haze, -0.7f, -750},
                        {{"Map/crescent-moon", 120, Floats}, 0.76f, 200},
                        {{"Map/comet", 120, Drifts}, -0.66f, 70}},
            .sights = {{"Map/ringed-planet", 230, Floats},
                       {"Map/rocket", 190, Floats},
                       {"Map/globe-showing-americas", 160, Floats},
                       {"Map/flying-saucer", 150, Floats},
                       {"Map/satellite", 120, Sways},
                       {"Map/alien-monster", 90, Hops}},
            .fillers = {{"Map/full-moon", 90, Floats}, {"Map/rock", 70, Floats}, {"Icons/star", 56, Sways}},
            .speck = {"Kit/spark", 30, Still, theme::White.WithAlpha(0.75f)},
            .road = Color::Hex(0x6A57CF),
            .dashes = theme::Gold,
            .isWeightless = true};
}

}  // namespace

std::span<const Land> Lands() {
    // Built on the first call and kept until the program ends, so spans and references to it stay
    // valid. Rearranging the list moves each land to another page and to other tiles.
    static const std::vector<Land> lands{Forest(), Beach(), Desert(), Snowland(), Space()};
    return lands;
}

const Land& LandOfTile(int tile) {
    // Tiles count from 1: tile 8 gives 7 / 8 = 0 and tile 9 gives 8 / 8 = 1. Tile 41 would give 5
    // and is held at 4, the last page, and tile 0 falls on the first. The type is spelled out as
    // size() is unsigned and does not match the int.
    return Lands()[std::clamp<int>((tile - 1) / TilesOnAPage, 0, Lands().size() - 1)];
}

}  // namespace zorvan::map
