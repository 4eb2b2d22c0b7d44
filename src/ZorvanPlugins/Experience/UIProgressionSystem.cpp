/*
 * Fits an experience bar inside its parent and moves it when experience is reported. `OnStart`
 * needs a profile, from which `Initialize` works out the width of one point and draws the first
 * state. The main bar alone then listens, and each report starts a routine that grows the bar
 * before the labels change. The static getters read the label of that main bar.
 */
#include "ZorvanPlugins/Experience/UIProgressionSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

void UIProgressionSystem::OnStart() {
    // Without a profile the bar neither draws nor listens, as both read the profile unchecked.
    if (!GameFlow::CurrentProfile()) return;
    Initialize();
    if (isMainProgressionUI) GEvent_Data_Exp::RegisterListener(this, &UIProgressionSystem::UpdateUI);
}

void UIProgressionSystem::Initialize() {
    if (isMainProgressionUI && !_instance) _instance = this;
    const Profile& profile = *GameFlow::CurrentProfile();
    const int cost = profile.GetExpToNextLevel();
    // A parent 300 wide and a cost of 100 give 3 per point, so 40 points fill 120.
    _expWidth = cost > 0 ? _expImage->Object().Parent()->rect.Size().x / static_cast<float>(cost) : 0;
    SetWidth(_expWidth * static_cast<float>(profile.CurrentExp()));
    ShowLevels(profile.CurrentRank);
}

void UIProgressionSystem::UpdateUI(const GEvent_Data_Exp& data) {
    const int exp = data.newLevel ? GameFlow::CurrentProfile()->GetExpToNextLevel() : data.exp;
    Start(_Animate(_expWidth * static_cast<float>(exp), data.level, data.newLevel));
}

Routine UIProgressionSystem::_Animate(float targetWidth, int level, bool newLevel) {
    // Taken from the bar itself, so growth goes on from whatever is on screen.
    const float startWidth = _expImage->GetRect().Size().x;
    auto grow = Tween(_animatedTime, [=, this](float t) { SetWidth(Lerp(startWidth, targetWidth, t)); });
    co_await grow;
    if (newLevel) {
        if (newLevelAnimator) newLevelAnimator->Play("NewLevel");
        co_await Seconds(0.5f);
        SetWidth(0);
    }
    ShowLevels(level);
}

void UIProgressionSystem::SetWidth(float width) {
    Rect& bar = _expImage->GetRect();
    bar.SetSize({width, bar.Size().y});
}

void UIProgressionSystem::ShowLevels(int level) {
    if (_levelText) _levelText->SetText(std::to_string(level));
    // Stays at the largest int rather than wrapping.
    const int next = SaturatingAdd(GameFlow::CurrentProfile()->CurrentRank, 1);
    if (_nextLevelText) _nextLevelText->SetText(std::to_string(next));
}

Text* UIProgressionSystem::GetLevelText() {
    return _instance ? _instance->_levelText.Get() : nullptr;
}

Vec2 UIProgressionSystem::GetLevelPosition() {
    return GetLevelText() ? GetLevelText()->GetRect().WorldPosition() : Vec2{};
}

}  // namespace zorvan
