/*
 * Builds the closed panel where the player picks a level of a tile and starts it. AddLevelPanel
 * makes the dialog and hands its parts to PopUpPanel_MenuLevel, which also receives the taps on
 * Play and on the close button. The level entries are not made here: the panel gets a template for
 * them and the tray they belong in. The header picks its postcard whenever it is enabled, so the
 * current tile has to be set before the panel is shown.
 */
#include "Screens/Map/LevelPanel.h"

#include "Engine/Layout/LayoutGroups.h"
#include "Game/Map/Panel/LevelPopUpSlate.h"
#include "Game/Map/Panel/PopUpPanel_MenuLevel.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Map/Lands.h"
#include "Screens/Map/Tile.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"
#include "ZorvanPlugins/Widgets/Effects/UIGradient.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan::map {
namespace {

/// Shows the child that belongs to the land of the panel's tile.
class PostcardPicker : public Component {
public:
    void OnEnable() override {
        const auto* panel = PopUpPanel_MenuLevel::i();
        // LandOfTile answers an element of Lands(), so the difference of the addresses is its
        // index: 1 for tile 9. Without a panel, tile 1 gives the first land.
        const auto shown = &LandOfTile(panel ? panel->TileNumber_Current : 1) - Lands().data();
        // This relies on the postcards being the only children, made in the order of Lands().
        for (SceneObject* postcard : Object().Children()) postcard->SetActive(postcard->SiblingIndex() == shown);
    }
};

/// On a phone that lies on its side a canvas unit is small, and the sheet has room to grow.
class LandscapeZoom : public Layout {
public:
    void Apply() override {
        // The 1 is set as well, so the zoom is undone when the screen is turned upright again.
        GetRect().SetScale(ResolutionChecker::ScreenOrientation == Orientation::Landscape ? 1.45f : 1);
    }
};

void AddPostcard(SceneObject& parent, const Land& land) {
    SceneObject& postcard = kit::Group(parent, "Postcard");
    kit::Rounded(postcard, "Sky", Fill(), theme::White, 44).Object().Add<UIGradient>(land.sky.top, land.sky.bottom);
    // Bands run from back to front, so this is the nearest ground. The image keeps the sky's full
    // size and corners and is filled to 0.27, about 78 of the header's 290 units, which lets its
    // rounded corners match the sky's.
    Image& ground = kit::Rounded(postcard, "Ground", Fill(), land.bands.back().colors.top, 44);
    ground.SetFillMethod(FillMethod::Vertical);
    ground.SetFillAmount(0.27f);
    kit::Picture(postcard, "Left", At({-270, -10}, Square(190)), land.sights[0].sprite, land.sights[0].tint);
    kit::Picture(postcard, "Right", At({270, -5}, Square(200)), land.sights[1].sprite, land.sights[1].tint);
}

/// The tile's number before a view of its land.
Text& AddHeader(SceneObject& paper) {
    SceneObject& header = kit::Group(paper, "Header", At(anchor::Top, {0, -265}, {860, 290}));
    SceneObject& postcards = kit::Group(header, "Postcards");
    for (const Land& land : Lands()) AddPostcard(postcards, land);
    postcards.Add<PostcardPicker>();
    kit::Sunburst(header, At({}, Square(290)), theme::White.WithAlpha(0.7f));
    // The corner of 95 is half the width of 190, which rounds the medal's ends completely.
    const kit::Slab medal = kit::AddSlab(header, "Medal", At({0, -6}, {190, 204}), theme::Violet, 95);
    return kit::Caption(medal.face.Object(), "LevelNumberText", Fill(16), "", {.size = 96, .color = theme::White});
}

void BuildLevelEntry(SceneObject& root) {
    root.rect.SetSizeDelta({164, 230});
    auto& entry = root.Add<LevelPopUpSlate>();
    entry.SelectedEffect = kit::Rounded(root, "SelectedEffect", Fill(), theme::Violet.face, 38).Object();
    // Inset by 7 with a corner of 38 - 7 = 31, so the violet rim is equally wide along the sides
    // and round the corners.
    kit::Rounded(*entry.SelectedEffect, "Inside", Fill(7), theme::White, 31);
    kit::PopIn(*entry.SelectedEffect);

    SceneObject& body = kit::Group(root, "Body");
    entry.StarLockedImg = "Tiles/star-locked";
    entry.StarUnlockedImg = "Tiles/star-open";
    entry.StarBeatedImg = "Tiles/star-beaten";
    // A new entry looks locked until LevelPopUpSlate puts in another of the three pictures.
    entry.ButtonImage = kit::Picture(body, "ButtonImage", At({0, 30}, Square(136)), entry.StarLockedImg);
    entry.LevelText = kit::Caption(body, "LevelText", At({0, -70}, {140, 64}), "", {.size = 50});
    entry.Button = MakePressable(root, body);
    entry.Button->OnClick.Add(&entry, &LevelPopUpSlate::Clicked);
}

}  // namespace

void AddLevelPanel(SceneObject& scene, int sortOrder) {
    auto& panel = scene.AddChild("LevelPanel").Add<PopUpPanel_MenuLevel>();
    panel.MainPopUpPanel = panel.Object().AddChild("MainPopUpPanel");
    const kit::Dialog dialog =
        kit::AddDialog(*panel.MainPopUpPanel, {.title = "<MAP_CHOOSE>", .height = 990, .sortOrder = sortOrder});
    dialog.paper.Parent()->Add<LandscapeZoom>();
    panel.myAnimator = dialog.animation;
    panel.LevelNumberText = AddHeader(dialog.paper);

    // Five entries of 164 take 820 of the tray's 860 units, before any spacing.
    Image& tray = kit::Rounded(dialog.paper, "LevelsParent", At(anchor::Top, {0, -575}, {860, 270}), theme::Sand, 52);
    panel.LevelsParent = tray.Object().Add<StackLayout>(Axis::Horizontal).Object();
    kit::InReadingOrder(tray.Object());
    panel.ButtonSlatePrefab = Template("Level", BuildLevelEntry);

    auto& play = kit::TextButton(dialog.paper, "Play", kit::Row(0), theme::Green, "<PLAY>", "Kit/play");
    panel.PlayButtonAnimator = play.myAnimator;
    play.OnClick.Add(&panel, &PopUpPanel_MenuLevel::Play);
    dialog.AddCloseButton().OnClick.Add(&panel, &PopUpPanel_MenuLevel::DeactivatePopUp);
    // Only the inner object is switched off. The component on its parent stays active, so it can
    // still be found and can open the panel.
    panel.MainPopUpPanel->SetActive(false);
}

}  // namespace zorvan::map
