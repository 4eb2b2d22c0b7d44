#pragma once

#include "Support/AdsTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/PopUps/PopUp.h"

namespace zorvan {

/// The game in its menu, for tests of what hands out rewards.
class RewardsTest : public AdsTest {
public:
    /// Waits for the menu of a run that has been started.
    void ReachMenu() {
        ASSERT_TRUE(StepUntil([this] { return CanTap("playButton"); }));
    }
    void StartInMenu(const Arguments& arguments = {}, const std::string& adLoads = "0.25") {
        Start(arguments);
        Do("ads " + adLoads);
        ReachMenu();
    }
    void WaitForPopUpsToClose(double maxSeconds = 6) {
        ASSERT_TRUE(StepUntil([this] { return Look().popups.empty(); }, maxSeconds));
    }

    /// The amounts that have come out of the chest, once they have.
    std::vector<std::string> ChestAmounts() {
        EXPECT_TRUE(StepUntil([this] { return CanTap("_reclaimButton"); }));
        std::vector<std::string> amounts;
        for (const auto& item : ItemsIn("ChestPopUp/Rewards")) {
            if (item.text) amounts.push_back(*item.text);
        }
        return amounts;
    }

    /// For a run in this process.
    static int Coins() { return CurrencyManager::Balance(CurrencyManager::MONEY); }
};

}  // namespace zorvan
