#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Image;

/// A bar that shows how much of a level's moves or time is left. What has just been spent lingers for a moment.
class BudgetGauge : public Component {
public:
    /// With what is left and what there was at first.
    static inline Event<float, float> OnBudgetUpdate;

    /// Two filled images, the trail behind the other.
    Handle<Image> fill, trail;
    /// The fill turns from the one to the other as the budget nears its end.
    Color calmColor, lowColor;

    void OnEnable() override { OnBudgetUpdate.Add(this, &BudgetGauge::Show); }
    void OnDisable() override { OnBudgetUpdate.Remove(this, &BudgetGauge::Show); }
    void OnFrame() override;

private:
    void Show(float left, float whole);

    float share_ = 1, trailShare_ = 1;
};

}  // namespace zorvan
