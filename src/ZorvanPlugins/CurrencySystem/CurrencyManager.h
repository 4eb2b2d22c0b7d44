#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/CurrencySystem/CurrencySettings.h"

namespace zorvan {

class CurrencyManager;

/// How a change of a balance is shown. As it stands, the counters count up for half a second and no coins fly.
struct CurrencyAnimation {
    bool AnimateParticles = false;
    /// In the world. Without an end point the coins fly to the counter.
    std::optional<Vec2> Particles_StartPoint, Particles_EndPoint;
    std::string Particles_Sound = "singlecoin";
    bool AnimateCurrencyUI = true;
    /// Of a count that no coins come before.
    float currencyUI_AnimationTime = 0.5f;
    /// Called when the first counter has finished counting; never without a counter.
    Action currencyUI_callback;
    /// Called when the first and the last coin arrive; never when none fly.
    Action Particles_firstCoinCallback, Particles_finalCallback;
};

/// Reads and changes the balances, each under a key `type`, and keeps their counters up to date. A key starts at its
/// initial amount when it is first touched. A balance changes at once, whatever the animation.
class CurrencyManager_Template : public SingletonNonPersistant<CurrencyManager> {
public:
    static constexpr auto prefsPathFromResources = "CurrencySettings";
    /// What a currency that is not held reads as.
    static constexpr int NotHeld = -12345;

    void Initialize(std::shared_ptr<CurrencySettings> mySettings);
    const CurrencySettings& settings() const { return *settings_; }
    const SerializedCurrencyDictionary& initialCurrencies() const { return settings_->InitialCurrencies; }
    const SerializedCurrencyDictionary& costs() const { return settings_->Costs; }
    /// The balances; null until there is a profile.
    virtual SerializedCurrencyDictionary* currentCurrency() = 0;

    int GetCurrency(const std::string& type);
    /// Also makes a key that has no initial amount.
    void SetCurrency(const std::string& type, int amount);
    int GetCurrency_initial(const std::string& type) const { return initialCurrencies().ValueOr(type, NotHeld); }
    const SerializedCurrencyDictionary& GetInitalCurrency_Dictionary() const { return initialCurrencies(); }
    int GetCost(const std::string& costAlias) const { return costs().ValueOr(costAlias, 0); }

    /// The balance alone. Every removal answers false, and does nothing, when the balance does not cover it; one by
    /// cost alias also when the cost is 0.
    void _AddCurrency(const std::string& type, int amount);
    bool _RemoveCurrency(const std::string& type, int amount);

    void UpdateUIInstant(const std::string& type);
    void AddCurrency_UpdateUIInstant(const std::string& type, int amount);
    bool RemoveCurrency_UpdateUIInstant(const std::string& type, int amount);
    bool RemoveCurrency_UpdateUIInstant(const std::string& type, const std::string& costAlias);

    void AddCurrency_UpdateUIAnimate(const std::string& type, int amount, const CurrencyAnimation& animation = {});
    /// No coins fly for these.
    bool RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount, const CurrencyAnimation& animation = {});
    bool RemoveCurrency_UpdateUIAnimate(const std::string& type, const std::string& costAlias,
                                        const CurrencyAnimation& animation = {});

private:
    /// Null for a currency that is not held.
    int* FindOrSeed(const std::string& type);
    /// False when the coins have no way to go.
    bool FlyCoins(const std::string& type, int amount, const CurrencyAnimation& animation);
    static void CountTo(const std::string& type, float seconds, const CurrencyAnimation& animation);

    std::shared_ptr<CurrencySettings> settings_ = std::make_shared<CurrencySettings>();
};

/// The game's currencies, whose balances live in the profile.
class CurrencyManager : public CurrencyManager_Template {
public:
    static constexpr auto MONEY = "Money";
    static constexpr auto POWER = "Power";
    static constexpr auto EXP = "Exp";
    /// The score of the level being played.
    static constexpr auto LEVEL_EXP = "LevelExp";
    static constexpr auto HINT = "Hint";
    static constexpr auto ARCADE_SCORE = "ArcadeScore";
    /// Arcade lives.
    static constexpr auto ARCADE_COINS = "ArcadeCoins";
    static constexpr auto COST_HINT = "Hint";

    /// `GetCurrency`, also for when there may be no manager.
    static int Balance(const std::string& type) { return i() ? i()->GetCurrency(type) : NotHeld; }

    SerializedCurrencyDictionary* currentCurrency() override;
};

}  // namespace zorvan
