#pragma once

#include <string>

#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class RewardPanel;
class Text;

/// Offers a chest of coins for a video.
class CurrencyAdsPopUp : public AdvancedPopUp {
public:
    static constexpr auto MARKET = "NoCoinPopup_Tienda", HINT = "NoCoinPopUp_Hint";
    static constexpr int CURRENCY_ADS_AMOUNT = 50;

    /// Where the offer was made, which chooses the title and goes to the analytics.
    static inline std::string TYPE;

    static void Show(std::string origin);

    Handle<Text> TitleText;
    Handle<RewardPanel> rewardPanel;
    std::string CurrencySprite_Key = "Coins_Button_Reward";
    std::string Sound_PopUp_Open_Key = "PopUp_open";
    std::string Sound_PopUp_Close_Key = "PopUp_close";
    std::string VIDEO_STORE_OFFER_TITLE = "<VIDEO_STORE_OFFER_TITLE>";
    std::string VIDEO_NOCOINS_OFFER_TITLE = "<VIDEO_NOCOINS_OFFER_TITLE>";

    void ClosePopUp() override;
    void InitializePopUp() override;
    void after_RewardedPanel(int amount, bool wasRewarded);

private:
    /// It plays its opening sound itself.
    std::string_view OpeningSound() const override { return ""; }
    void PlayExit() override;
};

}  // namespace zorvan
