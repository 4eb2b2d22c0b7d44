/*
 * Looks up the parts of a map page that were left unset, sets the page's place in the sort order
 * and tells whether a tile number lies on it.
 */
#include "Game/Map/TileCanvas.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Map/Lines/MapLine.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {
namespace {

template <class T>
void FindIfUnset(Handle<T>& part, SceneObject& page) {
    if (!part) part = page.GetBelow<T>(true);
}

}  // namespace

std::vector<Handle<IIsATile>>& TileButtonsPanel_EditorHelper::TileList() {
    return Object().GetOrAdd<TileButtonsPanel>().TileList;
}

void TileCanvas::FindParts() {
    if (!myMainCanvas) myMainCanvas = Object().Get<Canvas>();
    FindIfUnset(myMapLine, Object());
    FindIfUnset(myCatmullLine, Object());
    FindIfUnset(myTileButtonsPanel, Object());
    FindIfUnset(myTileButtonsPanel_EditorHelper, Object());
    const SceneObject* background = Object().FindChild("Image");
    // The two background references are replaced together, so setting only one of them by hand
    // does not keep it.
    if (!background || (myBackgroundImageCanvas && myBackgroundImage)) return;
    myBackgroundImageCanvas = background->Get<Canvas>();
    myBackgroundImage = background->Get<Image>();
}

void TileCanvas::SetOrder(int order) {
    if (myMainCanvas) myMainCanvas->SetSortOrder(order);
    if (myBackgroundImageCanvas) myBackgroundImageCanvas->SetSortOrder(order - 2);
}

bool TileCanvas::HasThisTile(int tileIndex) {
    // Looked up here as well, so that the question can be answered before the page is enabled.
    FindIfUnset(myTileButtonsPanel_EditorHelper, Object());
    if (const auto& layout = myTileButtonsPanel_EditorHelper) {
        // The end is exclusive: a StartNumber of 11 with 10 tiles covers 11 to 20.
        return tileIndex >= layout->StartNumber && tileIndex < layout->StartNumber + layout->NumberOfTiles;
    }
    Trace::LogError("TileCanvas: Error, EditorHelper not found!");
    return false;
}

}  // namespace zorvan
