/*
 * Ties a text to a currency and makes its icon hop when the number rises. `CurrencyCounter` builds
 * a pill, gives its icon the states "Rest" and "Hop", and leaves the rest to `ShowCurrency`, which
 * adds the counters. These find the animator through their target and play the states by name, so
 * the names must agree.
 */
#include "Screens/Kit/Counters.h"

#include "Engine/Animation/Animator.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyUI.h"

namespace zorvan::kit {
namespace {

/// Tells the animator of its target, if that has one, when the number goes up.
class HoppingCounter : public CurrencyUI {
public:
    void ChangeText(int value) override {
        auto* animator = _AnimationTarget ? _AnimationTarget->Get<Animator>() : nullptr;
        // Compared before the base class takes up the new value. A hop under way is not restarted:
        // a fast count hops again only once the 0.18 second clip has led back to "Rest".
        if (animator && value > Current_Currency() && animator->CurrentState() == "Rest") animator->Play("Hop");
        CurrencyUI::ChangeText(value);
    }
};

}  // namespace

Pill CurrencyCounter(SceneObject& parent, std::string name, Place place, Sprite icon, const std::string& currency) {
    const Pill pill = AddPill(parent, std::move(name), place, std::move(icon));
    SceneObject& picture = pill.icon.Object();
    AnimatorLayer& layer = picture.Add<Animator>().Layer();
    layer.State("Rest", Clip().Scale(picture, 1));
    layer.State("Hop", Clip().Scale(picture, {{0, 1}, {0.06f, 1.3f, Ease::Out}, {0.18f, 1}}));
    layer.Go("Hop", "Rest").AfterClip();
    ShowCurrency(pill.text, currency, &picture);
    return pill;
}

void ShowCurrency(Text& text, const std::string& currency, SceneObject* target) {
    // A number that is too long shrinks; it must never break.
    TextStyle style = text.Style();
    style.wrap = false;
    text.SetStyle(style);
    // One counter for each orientation, both writing to the same text.
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        text.Object().AddChild("Counter", [&](SceneObject& object) {
            auto& counter = object.Add<HoppingCounter>();
            counter.thisInstanceOrientation = orientation;
            counter.Type = currency;
            counter.CurrencyCoin = text;
            counter._AnimationTarget = target;
        });
    }
}

}  // namespace zorvan::kit
