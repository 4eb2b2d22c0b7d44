/*
 * Builds the scene in which the player turns the pages of the map and opens the levels of a tile.
 * The managers and the camera come first, as the buttons' callbacks are bound to them. Pages and
 * controls are then built twice, in full, for portrait and for landscape, and handed to
 * LevelsMenuScrollManager in separate fields. A PageGuide on each set of controls reads that
 * manager every frame, so dots and buttons follow the current page however it was reached.
 */
#include "Screens/Map/LevelsMenu.h"

#include "Engine/UI/Canvas.h"
#include "Game/Map/Camera/LevelsMenuScrollManager.h"
#include "Game/Map/LevelsMenuManager.h"
#include "Game/Map/TileCanvas.h"
#include "Game/Touch/TouchManager.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Map/Lands.h"
#include "Screens/Map/LevelPanel.h"
#include "Screens/Map/Page.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

namespace zorvan {
namespace map {
namespace {

// Steps of ten keep the controls above a page that is turning, and the level panel above the
// controls.
constexpr int ControlsOrder = TileCanvas::TurningOrder + 10, PanelOrder = ControlsOrder + 10;

/// Marks the dot of the page in view, and colours the button that leads to the page that the player has reached.
class PageGuide : public Component {
public:
    std::vector<Handle<Image>> dots;
    Handle<TButton> previous, next;

    // Runs once at the start too, so the dots and buttons do not wait for the first frame to look
    // right.
    void OnStart() override { OnFrame(); }
    void OnFrame() override {
        const Handle camera(LevelsMenuScrollManager::i());
        const int shown = camera->currentPageIndex;
        // The dots are compared by index, so they must be listed in the order of the pages.
        for (int index = 0; index < std::ssize(dots); ++index) {
            dots[index]->SetAlpha(index == shown ? 1 : 0.4f);
            dots[index]->GetRect().SetScale(index == shown ? 1 : 0.66f);
        }
        // This is a page's index, like `shown`. If the player has reached page 3 while page 1 is
        // in view, next turns violet and previous stays snow; on the reached page itself both are
        // snow.
        const int reached = camera->WhereIsThisTile(LevelsMenuManager::i()->LastTileUnlocked());
        kit::SetTone(*previous, reached < shown ? theme::Violet : theme::Snow);
        kit::SetTone(*next, reached > shown ? theme::Violet : theme::Snow);
    }
};

/// What stays in place while the pages turn.
PageGuide& AddControls(SceneObject& scene, std::string name, const PageShape& shape, LevelsMenuManager& manager,
                       LevelsMenuScrollManager& camera) {
    SceneObject& canvas = kit::ScreenCanvas(scene, std::move(name), ControlsOrder);
    SceneObject& stage = shape.IsLandscape() ? FittedStage(canvas, shape) : kit::Stage(canvas);
    // Captures the stage by reference, which is fine as it is used only within this function.
    const auto button = [&stage](const char* name, Vec2 anchor, Vec2 offset, Sprite icon) -> TButton& {
        return kit::IconButton(stage, name, At(anchor, offset, Square(theme::IconButtonSize)), std::move(icon));
    };
    kit::IconButton(stage, "BackToMenu", Corner(anchor::TopLeft), "Icons/house")
        .OnClick.Add(&manager, &LevelsMenuManager::BackToMenu);

    auto& guide = canvas.Add<PageGuide>();
    const float row = shape.banner + 86;
    guide.previous = button("GoToPreviousPage", anchor::BottomLeft, {theme::CornerInset, row}, "Kit/chevron");
    // Both buttons use the same chevron. Only the icon is mirrored, so the button's own face keeps
    // its shape.
    kit::FaceOf(*guide.previous).FindChild("Icon")->rect.SetScale({-1, 1});
    guide.previous->OnClick.Add(&camera, &LevelsMenuScrollManager::GoToPreviousPage);
    guide.next = button("GoToNextPage", anchor::BottomRight, {-theme::CornerInset, row}, "Kit/chevron");
    guide.next->OnClick.Add(&camera, &LevelsMenuScrollManager::GoToNextPage);

    const int pages = std::ssize(Lands());
    // Each dot takes 48 units, and 24 are left over for the ends: five pages give 264. In
    // landscape the strip sits 40 units lower than the buttons.
    const Place strip = At(anchor::Bottom, {0, shape.IsLandscape() ? row - 40 : row}, {pages * 48.0f + 24, 60});
    SceneObject& dots = kit::Rounded(stage, "Dots", strip, theme::Ink.WithAlpha(0.5f), 30).Object();
    for (int index = 0; index < pages; ++index) {
        // Centres the row: with five pages the first dot is at (0 - 2) * 48 = -96 and the last at
        // 96.
        const Place dot = At({(index - (pages - 1) / 2.0f) * 48, 0}, Square(30));
        guide.dots.emplace_back(kit::Picture(dots, "Dot", dot, "Kit/dot"));
    }
    kit::InReadingOrder(dots);
    const auto arrowOf = [](const TButton& button) { return Handle(kit::FaceOf(button).FindChild("Icon")); };
    kit::InReadingOrder(stage, {guide.previous->Object(), guide.next->Object()},
                        {arrowOf(*guide.previous), arrowOf(*guide.next)});
    return guide;
}

PageList AddPages(SceneObject& scene, std::string name, const PageShape& shape) {
    SceneObject& parent = scene.AddChild(std::move(name));
    PageList pages;
    // Pages are added in the order of Lands(), so page, land and dot share one index.
    for (int index = 0; index < std::ssize(Lands()); ++index) pages.emplace_back(AddPage(parent, index, shape));
    return pages;
}

void AddSwipes(SceneObject& object) {
    auto& touch = object.Add<TouchManager>();
    touch.Mode = TouchManagerMode::OnlySwipe;
    touch.ContinuousSwipeCheck = true;
    touch.CheckSwipeAfterFrames = 1;
    // Longer than a tile is wide, so that no swipe is also a tap.
    touch.minSwipeLength = 1.3f;
}

}  // namespace
}  // namespace map

void BuildLevelsMenu(SceneObject& scene) {
    SceneObject& managers = scene.AddChild("Managers");
    // The level panel's zoom reads the screen's orientation from this class.
    managers.Add<ResolutionChecker>();
    auto& manager = managers.Add<LevelsMenuManager>();
    map::AddSwipes(managers);

    auto& camera = scene.AddChild("Camera").Add<Camera>().Object().Add<LevelsMenuScrollManager>();
    camera.Fixed_PageTurnSpeed = 0.3f;
    // Both lists hold the same pages in the same order, so one page index fits either.
    camera.TileCanvases_Portrait = map::AddPages(scene, "PortraitPages", map::PortraitShape());
    camera.TileCanvases_Landscape = map::AddPages(scene, "LandscapePages", map::LandscapeShape());

    // Each set of controls has its own canvas, buttons and guide, but both are bound to the same
    // manager and camera, so the two orientations share one state.
    const auto& portrait = map::AddControls(scene, "PortraitControls", map::PortraitShape(), manager, camera);
    camera.OverlayCanvas_Portrait = portrait.Object();
    camera.PreviousPageButton_Portrait = portrait.previous;
    camera.NextPageButton_Portrait = portrait.next;
    const auto& landscape = map::AddControls(scene, "LandscapeControls", map::LandscapeShape(), manager, camera);
    camera.OverlayCanvas_Landscape = landscape.Object();
    camera.PreviousPageButton_Landscape = landscape.previous;
    camera.NextPageButton_Landscape = landscape.next;

    // The panel is given its sort order explicitly, so it lies on top because of that number and
    // not because it is added last.
    map::AddLevelPanel(scene, map::PanelOrder);
}

}  // namespace zorvan
