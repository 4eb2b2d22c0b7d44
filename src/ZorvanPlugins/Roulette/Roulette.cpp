/*
 * Readies a wheel for play and runs its lights. `Initialize` ends any old turn, resets the disc
 * and lays the level's slices around it as pooled slates, adding up their fractions to find where
 * the next one begins. A spin later draws from the same `myTable`, so slates and prize agree.
 */
#include "ZorvanPlugins/Roulette/Roulette.h"

#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/Roulette/RouletteLight.h"
#include "ZorvanPlugins/Roulette/RouletteLootManager.h"
#include "ZorvanPlugins/Roulette/RoulettePoolSpawner.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationText.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void Roulette::Initialize(int levelID) {
    constexpr float RestingAngle = 30;
    Halt();
    const Roulette_Loot_Table* table = RouletteLootManager::GetLootTable(levelID);
    // A copy, so that the slices on the disc and the draw stay the same if the loot manager reads
    // its data anew.
    myTable = table ? *table : Roulette_Loot_Table();
    Rotator->rect.SetRotation(RestingAngle);
    currentRotZ = RestingAngle;
    deltaSoundZ = 0;
    soundFrame = 0;
    ShowLights(RotateLights(RotateFrecuency_Init, false));
    Label("<TOUCH_TO_SPIN>");

    spawner->RemoveAll();
    float start = 0;
    for (const Roulette_Loot& slice : myTable.Loots) {
        const float fraction = AutoSizeUI ? 1.0f / myTable.Loots.size() : slice.Chances_float();
        LayOutSlice(slice, start, fraction);
        start += fraction;
    }
    initialized_ = true;
    if (_spinButton) _spinButton->SetInteractable(true);
}

void Roulette::LayOutSlice(const Roulette_Loot& slice, float start, float fraction) {
    // The seam makes a back overlap the next one: with 8 slices it is 0.000175 of a turn, about
    // 0.06 degrees.
    const float angle = start * 360, seam = 0.0014f / myTable.Loots.size();
    const std::string tier = "T" + std::to_string(slice.Tier);
    for (RouletteSlate* back : {spawner->GiveMeBack(tier), spawner->GiveMeBack_Text(tier)}) {
        if (back) back->Initialize(angle, fraction + seam);
    }
    if (!slice.Reward()) return;
    const std::string& currency = slice.Reward()->Currency_Key;
    for (RouletteSlate_Text* front : {spawner->GiveMeFront(currency), spawner->GiveMeFront_Text(currency)}) {
        if (front) front->Initialize(angle, slice, fraction);
    }
}

void Roulette::OnDisable() {
    Halt();
    initialized_ = false;
    if (spawner) spawner->RemoveAll();
}

void Roulette::Halt() {
    StopRoutines();
    // A turn that is cut short never reaches `FinishSpin`, so the state is reset here; otherwise
    // `Spin` would still take the wheel to be turning.
    rotating_ = RotationState::Stopped;
}

void Roulette::Label(std::string_view key) {
    if (textBtn) textBtn->Translate(key);
}

void Roulette::ShowLights(Routine pattern) {
    currentLightState_Cor.Stop();
    currentLightState_Cor = Start(std::move(pattern));
}

Routine Roulette::RotateLights(float frequency, bool right) {
    const int count = static_cast<int>(Lights.size());
    for (int first = 0; count > 0; first = (first + (right ? 1 : count - 1)) % count) {
        for (int step = 0; step < count; ++step) {
            // Of 8 lights, steps 0 and 3 are lit but not 6, since only 8 / 3 = 2 may be; this
            // keeps the last lit bulb from crowding the first.
            Lights[(first + step) % count]->TurnLight(step % 3 == 0 && step / 3 < count / 3);
        }
        co_await Seconds(frequency);
    }
}

Routine Roulette::AlternateLights(float frequency) {
    for (bool on = false;; on = !on) {
        for (const auto& light : Lights) light->TurnLight(on);
        co_await Seconds(frequency / 2);
    }
}

}  // namespace zorvan
