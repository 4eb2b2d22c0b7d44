#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace zorvan {

class Canvas;
class CatmullRomSpline;
class Image;
class MapLine;

/// With the tile's number and its level ids.
using TileMenuButtonClickedHandler = Event<int, const std::vector<int>&>;

/// Something that stands on a map's path.
class IIsATile : public Component {
public:
    int TileNumber = 0;

    int myTileNumber() const { return TileNumber; }
    virtual void Initialize_Editor(int /*tileNumber*/, bool /*Force*/) {}
};

/// What stands on the path of a page.
class TileButtonsPanel : public Component {
public:
    std::vector<Handle<IIsATile>> TileList;
};

/// How a page was laid out. The game reads only the range of tiles.
class TileButtonsPanel_EditorHelper : public Component {
public:
    Handle<CatmullRomSpline> LineToFollow;
    int NumberOfTiles = 10, SkipAtStart = 3, SkipAtEnd = 3, StartNumber = 0;
    Template TilePrefab, QuestPrefab;
    Handle<SceneObject> PanelTransformToSpawnIn;
    std::vector<int> QuestOnThisPage;

    /// That of the panel on the same object.
    std::vector<Handle<IIsATile>>& TileList();
};

/// One page of the map. References to its own parts are found when they are left unset.
class TileCanvas : public Component {
public:
    /// The sort orders of a page at rest and of one that turns. Its background lies two below.
    static constexpr int RestingOrder = 6, TurningOrder = 52;

    Handle<SceneObject> MoneyPositionRT, BackButton, NextButton;
    Handle<Canvas> myMainCanvas;
    Handle<MapLine> myMapLine;
    /// On the child "Image".
    Handle<Canvas> myBackgroundImageCanvas;
    Handle<Image> myBackgroundImage;
    Handle<CatmullRomSpline> myCatmullLine;
    Handle<TileButtonsPanel> myTileButtonsPanel;
    Handle<TileButtonsPanel_EditorHelper> myTileButtonsPanel_EditorHelper;

    void UpFrontThisCanvas() { SetOrder(TurningOrder); }
    void PutBackThisCanvas() { SetOrder(RestingOrder); }
    bool HasThisTile(int tileIndex);

    void OnEnable() override { FindParts(); }

private:
    void FindParts();
    void SetOrder(int order);
};

}  // namespace zorvan
