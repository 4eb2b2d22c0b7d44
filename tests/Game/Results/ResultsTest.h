#pragma once

#include <nlohmann/json.hpp>

#include "Support/AdsTest.h"
#include "Support/Diary.h"
#include "Support/FlowTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {

/// The menu, for tests that open a pop-up over it themselves. Every video that pays writes its origin in the diary.
struct ResultsTest : AdsTest {
    /// No video is loaded yet, and the next takes `loadSeconds`.
    void ToMenu(const std::string& loadSeconds = "0.25", const Arguments& arguments = {}) {
        StartAds(1, "fail", arguments);
        WaitForScene("Menu");
        Step(1);
        Do("ads " + loadSeconds);
        GEvent_PlayerWatchedRewarded::RegisterListener(
            &diary, [this](GEvent_PlayerWatchedRewarded& event) { diary.Write("watched:" + event.origin); });
    }

    void Open(const std::string& alias) {
        PopUp::ShowAdvancedPopUp(alias);
        Step(0.5);
    }

    /// Taps twice in a row, and lets the pop-up leave.
    void DoubleTap(const std::string& name) {
        const Vec2 position = ItemsIn(name).front().rect.Center();
        Tap(position);
        Step(0.1);
        Tap(position);
        Step(0.6);
    }

    /// Ends just after the video has closed, with its reward still to come.
    void WatchToTheEnd() { Watch("RewardedAd", 5.1); }

    Diary diary;
};

}  // namespace zorvan
