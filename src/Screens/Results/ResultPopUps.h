#pragma once

/// The pop-ups that end or interrupt a level, and the statistics that levels add up to.
namespace zorvan {

class SceneObject;

void BuildWinPopUp(SceneObject& root);
void BuildLosePopUp(SceneObject& root);
void BuildQuitPopUp(SceneObject& root);
void BuildVideoRewardedPopUp(SceneObject& root);

void BuildArcadeWinPopUp(SceneObject& root);
void BuildArcadeLosePopUp(SceneObject& root);
void BuildArcadeNoCoinsPopUp(SceneObject& root);

void BuildStatisticsPopUp(SceneObject& root);

}  // namespace zorvan
