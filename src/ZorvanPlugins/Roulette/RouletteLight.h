#pragma once

#include "Engine/UI/Image.h"

namespace zorvan {

/// A bulb on the wheel's rim.
class RouletteLight : public Component {
public:
    /// The bulb, and the glow that shows while it is on.
    Handle<Image> BackLight, FrontLight;
    Color offColor, onColor;

    void TurnLight(bool On) {
        BackLight->SetColor(On ? onColor : offColor);
        FrontLight->SetEnabled(On);
    }
};

}  // namespace zorvan
