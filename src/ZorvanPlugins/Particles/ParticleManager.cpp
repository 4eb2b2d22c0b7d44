/*
 * Launches bursts of pooled coins and tracks their landing. Each burst has its own record, kept
 * alive by the callbacks given to its coins, which counts arrivals, picks the ones that sound and
 * tells when the last is in. Callback and _Playing belong to the manager instead, so bursts that
 * overlap share them. A coin is free again once its object is inactive.
 */
#include "ZorvanPlugins/Particles/ParticleManager.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/Particles/MoneyParticle.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

void ParticleManagerSettings::Fields(JsonFields& field) {
    field("ParticlesSystemPrefab", ParticlesSystemPrefab);
}

/// What the coins of one burst share.
struct ParticleManager::Burst {
    int requested = 0;
    std::string soundAlias;
    AnimateCoinsSoundMode soundMode;
    Action onFirstLanded;
    int almostLanded = 0, landed = 0;

    // At least 2, because the spacing of the coins divides by one less than this.
    int Coins() const { return std::max(requested, 2); }

    bool Sounds(int coin) const {
        using enum AnimateCoinsSoundMode;
        if (soundMode == FirstHalfCoins) return coin < std::max(requested / 2, 1);
        // Auto with 12 coins skips 2, so coins 0, 3, 6 and 9 sound; with fewer than 6 it skips
        // none. All is -1 and skips none either, while SkipN has the value N.
        const int skips = soundMode == Auto ? requested / 6 : static_cast<int>(soundMode);
        return skips <= 0 || coin % (skips + 1) == 0;
    }

    void OnAlmostLanded() {
        // Counts in the order of arrival, not of launch.
        if (Sounds(almostLanded++)) SoundSystem::Play(soundAlias);
    }
};

int ParticleManager::AmountOfCoins(int amountGained) {
    int coins = 2;
    // For 10 the steps are 1, 2, 3 and 4, so four rounds reach the amount and give 6 coins. Zero
    // or less gives 2. Rounding up lets the step grow even from 1.
    for (std::int64_t sum = 0, step = 1; sum < amountGained; ++coins) {
        sum += step;
        step = static_cast<std::int64_t>(std::ceil(static_cast<float>(step) * 1.1f));
    }
    return coins;
}

void ParticleManager::AnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins, std::string soundAlias,
                                   Action firstCoinsCallback, Action callback, AnimateCoinsSoundMode soundCoinsMode,
                                   float oneCoinAlmosftFinishedAdvance) {
    // Callbacks of a burst in flight are still owed, so they are dropped only when nothing is
    // playing.
    if (!_Playing) Callback.Clear();
    ForceAnimateCoins(startPosition, endPosition, numberOfCoins, std::move(soundAlias), std::move(firstCoinsCallback),
                      std::move(callback), soundCoinsMode, oneCoinAlmosftFinishedAdvance);
}

void ParticleManager::ForceAnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins, std::string soundAlias,
                                        Action firstCoinsCallback, Action callback,
                                        AnimateCoinsSoundMode soundCoinsMode, float oneCoinAlmosftFinishedAdvance) {
    Callback.Add(std::move(callback));
    _Playing = true;
    const auto burst = std::make_shared<Burst>(numberOfCoins, soundAlias, soundCoinsMode, firstCoinsCallback);
    const Action almostLanded{this, [burst] { burst->OnAlmostLanded(); }};
    const Action landed{this, [this, burst] { OnLanded(*burst); }};
    for (int coin = 0; coin < burst->Coins(); ++coin) {
        // With 5 coins and a forceWait of 0.2, they rest for 0, 0.05, 0.1, 0.15 and 0.2 seconds.
        const float wait = forceWait * coin / (burst->Coins() - 1);
        GiveMeCoin().Animate(startPosition, endPosition, force, forceTime, wait, moveTime, moveCurve, almostLanded,
                             oneCoinAlmosftFinishedAdvance, landed);
    }
}

void ParticleManager::OnLanded(Burst& burst) {
    ++burst.landed;
    burst.onFirstLanded.RunOnce();
    if (burst.landed < burst.Coins()) return;
    // Reset before the callbacks run, because one of them may start a new burst, which sets it
    // again.
    _Playing = false;
    Callback.RaiseOnce();
}

MoneyParticle& ParticleManager::GiveMeCoin() {
    // Handles whose coin no longer exists are passed over.
    auto coin = std::ranges::find_if(coinPool, [](const auto& made) { return made && !made->Object().IsActive(); });
    if (coin == coinPool.end()) {
        SceneObject& object = originalCoin.Instantiate(coinsParent ? *coinsParent : Object());
        object.rect.SetScale(1);
        coin = coinPool.emplace(coin, object.GetOrAdd<MoneyParticle>());
    }
    (*coin)->Object().SetActive(true);
    // Active by now, so the next call cannot hand out the same coin while it flies.
    return **coin;
}

void ParticleManager::DestroyThisCoin(MoneyParticle& coin) {
    coin.destroyThisCoin();
}

}  // namespace zorvan
