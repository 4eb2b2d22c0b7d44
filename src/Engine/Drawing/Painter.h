#pragma once

#include "Engine/Drawing/Batcher.h"
#include "Engine/UI/Stacking.h"

namespace zorvan {

/// Draws one picture of all canvases.
class Painter {
public:
    void Paint(platform::Graphics& graphics, Color background, bool isCapture);

private:
    void Add(const Placement& placement, bool isCapture);

    Stacking stacking_;
    Batcher batcher_;
};

}  // namespace zorvan
