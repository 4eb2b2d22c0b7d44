#include "Screens/Map/Tile.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Strings.h"
#include "Game/Map/TileButtonSlate.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan::map {
namespace {

/// An open tile swells, sends out rings and has the player's marker hopping over it. The clip plays at half speed.
Animator& AnimateInvitation(SceneObject& tile, SceneObject& swelling) {
    Image& halo = kit::Picture(tile, "Halo", At({0, -6}, Square(200)), "Kit/disc", Color::Clear());
    halo.Object().MoveToBack();
    SceneObject& marker = kit::Picture(tile, "Marker", At({0, 136}, {104, 130}), "Tiles/pin").Object();
    kit::Picture(marker, "Fox", At({0, 14}, Square(66)), "Icons/fox");
    marker.SetActive(false);

    Animator& animator = swelling.Add<Animator>();
    animator.Layer()
        .State("none", Clip().Active(marker, 0).Alpha(halo, 0))
        .State("lowPulse_loop", Clip()
                                    .Active(marker, 1)
                                    .MoveY(marker, {{0, 0}, {0.35f, 18}, {0.7f, 0}})
                                    .Scale(swelling, {{0, 1.06f}, {0.35f, 1.14f}, {0.7f, 1.06f}})
                                    .Scale(halo.Object(), {{0, 0.9f}, {0.7f, 1.7f, Ease::Out}})
                                    .Alpha(halo, {{0, 0.9f}, {0.7f, 0}})
                                    .Loop());
    return animator;
}

/// The levels that the tile opens, as in "16–20", so that the map speaks of levels as its headings do.
std::string LevelsOf(const std::vector<int>& levels, int tile) {
    if (levels.empty()) return std::to_string(tile);
    // Word joiners keep it on one line, smaller rather than broken at the dash.
    const std::string range = Format("{0}\u2060–\u2060{1}", levels.front(), levels.back());
    // Digits alone run from left to right: a mark starts the range at the right, as the heading's range does.
    return ReadsRightToLeft(Localization::SelectedLanguage()) ? "\u200F" + range : range;
}

}  // namespace

TButton& MakePressable(SceneObject& root, SceneObject& body) {
    root.Add<Graphic>().catchesTaps = true;
    Animator& animator = root.Add<Animator>();
    animator.realTime = true;
    animator.Layer()
        .State("Idle", Clip().Scale(body, 1).Rotation(body, 0))
        .State("pulse", Clip().Scale(body, {{0, 1}, {0.3f, 0.88f}, {0.8f, 1}}).Rotation(body, 0))
        .State("shake", Clip().Scale(body, 1).Rotation(body, {{0, 0}, {0.1f, 9}, {0.3f, -9}, {0.45f, 4}, {0.6f, 0}}));
    TButton& button = root.Add<TButton>();
    button.myAnimator = animator;
    button.Animate_Disabled = button.sound_disabled = true;
    return button;
}

TileButtonSlate& AddTile(SceneObject& parent, int number, Vec2 position) {
    SceneObject& tile = kit::Group(parent, Format("Tile{0}", number), At(position, Square(190)));
    SceneObject& swelling = kit::Group(tile, "Pulse");
    SceneObject& body = kit::Group(swelling, "Body");

    auto& slate = tile.Add<TileButtonSlate>();
    slate.TileNumber = number;
    slate.ListOfLevels = DBReader::GetLevelsAtTile(number);
    slate.TileLockedImg = "Tiles/locked";
    slate.TileBeatedImg = "Tiles/beaten";
    slate.TileUnlockedImgs = {"Tiles/open-0", "Tiles/open-1", "Tiles/open-2", "Tiles/open-3", "Tiles/open-4"};
    slate.TileImage = kit::Picture(body, "TileImage", At({0, -22}, Square(228)), slate.TileLockedImg);
    slate.LevelText = kit::Caption(body, "LevelText", At({0, 4}, {150, 110}), LevelsOf(slate.ListOfLevels, number),
                                   {.size = 60, .color = theme::White, .outline = 6});
    slate.TmpltAnimator = AnimateInvitation(tile, swelling);
    slate.myButton = MakePressable(tile, body);
    slate.myButton->OnClick.Add(&slate, &TileButtonSlate::Clicked);
    return slate;
}

}  // namespace zorvan::map
