#pragma once

#include "Engine/UI/Graphic.h"

namespace zorvan {

/// Draws nothing, and catches the taps on its rectangle.
class UIRayCastReciever : public Graphic {
public:
    UIRayCastReciever() { catchesTaps = true; }
};

}  // namespace zorvan
