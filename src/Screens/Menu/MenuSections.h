#pragma once

namespace zorvan {

class MenuController;
class SceneObject;
class TButton;

/// The menu's sections, from the top down. Each adds itself to the stage and binds its buttons.
namespace menu {

/// The coins, the league and the settings.
void AddTopBar(SceneObject& stage, MenuController& controller);
void AddDemo(SceneObject& stage);
/// Play, easy and arcade.
void AddModes(SceneObject& stage, MenuController& controller);
/// Gift, wheel, quests and ranking.
void AddFeatures(SceneObject& stage, MenuController& controller);
/// The version, sharing and the makers' pages.
void AddFooter(SceneObject& stage);

/// These two lie over other sections.
void AddEasyModePanel(SceneObject& stage, MenuController& controller);
void AddCookieNotice(SceneObject& stage);

/// Has a button of the kit pop in. Its tap area is in place from the start, so an eager tap is not lost.
void PopInButton(const TButton& button, float delay);

}  // namespace menu
}  // namespace zorvan
