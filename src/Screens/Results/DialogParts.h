#pragma once

#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"

namespace zorvan {
class VideoOfferPopUp;
}

/// What the pop-ups around a level share, beyond the kit.
namespace zorvan::results {

/// The "+1" beside a dialog's picture.
Text& AddAmount(SceneObject& hero, std::string name);

/// A button that turns into the loading indicator of `popUp`: green to play on, amber for a reward.
AnimTButton& AddVideoButton(VideoOfferPopUp& popUp, SceneObject& paper, std::string name, int row, theme::Tone tone,
                            std::string text);
/// Makes the paper a row higher for as long as this button, the top one, is there.
void MakeRoomFor(TButton& button, SceneObject& paper);

/// Confetti from both sides, each time `parent` appears.
void AddConfettiCannons(SceneObject& parent);

}  // namespace zorvan::results
