#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Template.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

class MoneyParticle;

struct ParticleManagerSettings {
    /// The object that carries the manager.
    Template ParticlesSystemPrefab;

    void Fields(JsonFields& field);
};

/// Flies bursts of pooled coins from one point of the world to another.
class ParticleManager : public SingletonNonPersistant<ParticleManager> {
public:
    static constexpr auto prefsPathFromResources = "ParticleManagerSettings";

    /// Which coins of a burst sound. `SkipN` sounds one and skips N; `Auto` skips a sixth of the burst each time.
    enum class AnimateCoinsSoundMode { Auto = -2, All, FirstHalfCoins, Skip1, Skip2, Skip3, Skip4, Skip5, Skip6 };

    std::shared_ptr<ParticleManagerSettings> settings;
    /// An object with a `MoneyParticle`.
    Template originalCoin;
    Handle<SceneObject> coinsParent;
    /// The push that throws each coin out, and the seconds in which it grows.
    float force = 1, forceTime = 0.3f;
    /// Seconds between the first coin and the last setting off, and of the way to the target.
    float forceWait = 0.2f, moveTime = 0.2f;
    Curve moveCurve{{0, 0}, {1, 1, Ease::Linear}};

    void Initialize(std::shared_ptr<ParticleManagerSettings> mySettings) { settings = std::move(mySettings); }

    /// How many coins stand for an amount: at least 2, and ever fewer for each unit more.
    static int AmountOfCoins(int amountGained);

    /// `callback` runs when the burst has landed, or with that of a burst that is already flying. A coin sounds when
    /// it has come `oneCoinAlmosftFinishedAdvance` of its way.
    void AnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins, std::string soundAlias = {},
                      Action firstCoinsCallback = {}, Action callback = {},
                      AnimateCoinsSoundMode soundCoinsMode = AnimateCoinsSoundMode::Auto,
                      float oneCoinAlmosftFinishedAdvance = 0.8f);
    /// The same, keeping whatever callback is pending.
    void ForceAnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins, std::string soundAlias = {},
                           Action firstCoinsCallback = {}, Action callback = {},
                           AnimateCoinsSoundMode soundCoinsMode = AnimateCoinsSoundMode::Auto,
                           float oneCoinAlmosftFinishedAdvance = 0.8f);
    bool isPlaying() const { return _Playing; }

    /// A free coin, activated; a new one when all are flying.
    MoneyParticle& GiveMeCoin();
    void DestroyThisCoin(MoneyParticle& coin);

private:
    struct Burst;

    void OnLanded(Burst& burst);

    std::vector<Handle<MoneyParticle>> coinPool;
    Event<> Callback;
    bool _Playing = false;
};

}  // namespace zorvan
