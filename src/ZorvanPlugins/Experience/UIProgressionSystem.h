#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Animator;
class Image;
class Text;
struct GEvent_Data_Exp;

/// A plain experience bar between the player's level and the next. The main one follows `GEvent_Data_Exp`.
class UIProgressionSystem : public Component {
public:
    Handle<Text> _levelText, _nextLevelText;
    /// As wide as its parent when full.
    Handle<Image> _expImage;
    float _animatedTime = 0.5f;
    bool isMainProgressionUI = false;
    /// Has a state "NewLevel".
    Handle<Animator> newLevelAnimator;

    void Initialize();
    void UpdateUI(const GEvent_Data_Exp& data);

    /// Of the main one: null, and the origin, without it.
    static Text* GetLevelText();
    static Vec2 GetLevelPosition();

    void OnStart() override;

private:
    Routine _Animate(float targetWidth, int level, bool newLevel);
    void SetWidth(float width);
    void ShowLevels(int level);

    static inline Handle<UIProgressionSystem> _instance;

    /// The width of one point of experience.
    float _expWidth = 0;
};

}  // namespace zorvan
