#pragma once

#include <vector>

#include "ZorvanPlugins/Widgets/Effects/UIGradient.h"

namespace zorvan {

/// Sweeps the offset, the angle or both of the gradients on its object, over and over. With the offset, the two
/// colours change places at each wrap, so that the sweep has no seam.
class UIGradient_Anim : public Component {
public:
    bool StartOnEnable = true, Animate_Offset = true, Animate_Angle = false, ReverseAnim = false;
    /// The seconds of one cycle.
    float OnCicleTime = 3;

    /// Each reads the first gradient and writes them all. The offset and the angle go from 0 to 1.
    float offset() const;
    void Setoffset(float value);
    float angle() const;
    void Setangle(float value);
    Color color1() const;
    void Setcolor1(Color color);
    Color color2() const;
    void Setcolor2(Color color);

    void Play();
    void Stop() { animation_.Stop(); }
    void SwitchColors();
    void SetImagesDirty();

    void OnEnable() override;

private:
    std::vector<IUI_GrandientAnimable*> myGrads() const { return Object().GetAll<IUI_GrandientAnimable>(); }
    Routine Animate();

    RoutineHandle animation_;
};

}  // namespace zorvan
