/*
 * Shows the arcade lives on a button and, while they are below the maximum, counts down to the
 * next one. Initialize sets the click action and starts the display. From then on the coin event
 * refreshes the number and the sprite, while the timer's ticks drive the countdown. Both
 * subscriptions end in StopListening, which also runs when the component is disabled.
 */
#include "Game/Arcade/ArcadeButtonUI.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Arcade/ArcadeLives.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/Events/LevelEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void ArcadeButtonUI::Initialize(Action playButtonArcadeClicked) {
    button->RemoveAllListeners();
    button->AddOnClickListener(std::move(playButtonArcadeClicked));
    InitializeArcadeCoinsTimer();
}

void ArcadeButtonUI::InitializeArcadeCoinsTimer() {
    // Old subscriptions go first, so calling this again does not double them.
    StopListening();
    const Arcade_RCSettings& arcade = RemoteConfigManager::ArcadeSettings();
    if (totalCoinsText) totalCoinsText->Object().Parent()->SetActive(!arcade.INFINITE_MODE);
    // Hidden up front, because each of the early returns below leaves without a countdown.
    timerGO->SetActive(false);
    if (arcade.INFINITE_MODE) return image->SetSprite(enableSprite);

    GEvent_ArcadeCoinsUpdated::RegisterListener(this, [this](GEvent_ArcadeCoinsUpdated& e) { ShowLives(e.amount); });
    ShowLives(ArcadeLives::Count());
    // OnTick and ShowCountdown use the profile without a check, so the subscription below must
    // stay behind this one.
    if (ArcadeLives::AreFull() || !GameFlow::CurrentProfile()) return;

    TimeSystem::OnTimerUpdate.Add(this, &ArcadeButtonUI::OnTick);
    if (timerCountText) timerCountText->SetText("+" + std::to_string(arcade.ARCADE_COINS_TIME_AMOUNT));
    ShowCountdown();
    timerGO->SetActive(true);
}

void ArcadeButtonUI::ShowLives(int lives) {
    if (totalCoinsText) totalCoinsText->SetText(lives > 0 ? std::to_string(lives) : "+");
    image->SetSprite(lives > 0 ? enableSprite : disableSprite);
}

void ArcadeButtonUI::ShowCountdown() {
    const Duration left = GameFlow::CurrentProfile()->NextArcadeCoin().GMTTime - Moment::UtcNow();
    if (timerText) timerText->SetText(Extensions::ToString_DaysToSeconds_digitalFormat(left));
}

void ArcadeButtonUI::OnTick() {
    // This comes first, so that the countdown and the test for full lives read what it leaves
    // behind.
    GameFlow::CurrentProfile()->CheckArcadeCoin();
    ShowCountdown();
    if (!ArcadeLives::AreFull()) return;
    // Only the ticking ends here. The coin event stays registered, and later changes still reach
    // ShowLives.
    TimeSystem::OnTimerUpdate.RemoveAll(this);
    timerGO->SetActive(false);
}

void ArcadeButtonUI::Show() {
    button->Show();
}

void ArcadeButtonUI::Hide() {
    button->Hide();
}

void ArcadeButtonUI::StopListening() {
    TimeSystem::OnTimerUpdate.RemoveAll(this);
    GEvent_ArcadeCoinsUpdated::UnregisterAll(this);
}

}  // namespace zorvan
