#pragma once

namespace zorvan {

class SceneObject;

/// "DailyGiftPopUp": a ladder of days that climbs to the largest gift.
void BuildDailyGiftPopUp(SceneObject& root);

/// The ladder's measures are drawn at this scale, at which five days fit without scrolling.
inline constexpr float GiftLadderScale = 0.66f;
inline constexpr float GiftDayWidth = 1270;

/// One rung of it.
void BuildGiftDay(SceneObject& root);

}  // namespace zorvan
