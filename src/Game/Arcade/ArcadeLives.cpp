#include "Game/Arcade/ArcadeLives.h"

#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan::ArcadeLives {

int Count() {
    return CurrencyManager::Balance(CurrencyManager::ARCADE_COINS);
}

bool AreFull() {
    return Count() >= RemoteConfigManager::ArcadeSettings().MAX_ARCADE_COINS;
}

bool PayForRun() {
    const Arcade_RCSettings& arcade = RemoteConfigManager::ArcadeSettings();
    if (arcade.INFINITE_MODE) return true;
    if (Count() <= 0) return false;
    // Lives grow back only below the maximum, so the wait begins with the first that is spent.
    if (AreFull()) {
        GameFlow::CurrentProfile()->NextArcadeCoin() = TimeState() + Duration::FromMinutes(arcade.ARCADE_COINS_TIME);
    }
    return CurrencyManager::i()->RemoveCurrency_UpdateUIInstant(CurrencyManager::ARCADE_COINS, 1);
}

}  // namespace zorvan::ArcadeLives
