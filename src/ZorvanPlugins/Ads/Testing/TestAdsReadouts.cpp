/*
 * Keeps the test screen up to date. OnStart hooks a console line and a label refresh onto the
 * manager's events, and a routine refreshes the three units once a second besides. Refresh asks
 * the manager for a unit's state, turns it into a UnitStatus and puts that on the label and two
 * buttons. Lines arrive through InsertLineAt, which stores them by position and shows the list in
 * reverse, with the newest on top.
 */
#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/Testing/TestAds.h"

namespace zorvan {
namespace {

struct RelayLine {
    Event<>* relay;
    Ad_Type type;
    const char* line;
};

// OnStart and OnDisable both walk this table, so an event added here is subscribed and released
// without further code. The last two rows have a second use: through them OnDisable also drops the
// listeners that switch the loading visuals.
constexpr RelayLine RelayLines[] = {
    {&AdManager::OnBannerLoaded, Ad_Type::Banner, "Banner Loaded"},
    {&AdManager::OnBannerFailedToLoad, Ad_Type::Banner, "Banner Failed To Load"},
    {&AdManager::OnBannerOpening, Ad_Type::Banner, "Banner Openning"},
    {&AdManager::OnBannerClosed, Ad_Type::Banner, "Banner Closed"},
    {&AdManager::OnBannerLeavingApp, Ad_Type::Banner, "Banner Leaving Application"},
    {&AdManager::OnInterstitialLoaded, Ad_Type::Interstitial, "Interstitial Loaded"},
    {&AdManager::OnInterstitialFailedToLoad, Ad_Type::Interstitial, "Interstitial Failed To Load"},
    {&AdManager::OnInterstitialOpening, Ad_Type::Interstitial, "Interstitial Opening"},
    {&AdManager::OnInterstitialClosed, Ad_Type::Interstitial, "Interstitial Closed"},
    {&AdManager::OnInterstitialLeavingApp, Ad_Type::Interstitial, "Interstitial Leaving App"},
    {&AdManager::OnRewardedLoaded, Ad_Type::Rewarded, "Rewarded Loaded"},
    {&AdManager::OnRewardedFailedToLoad, Ad_Type::Rewarded, "Rewarded Failed To Load"},
    {&AdManager::OnRewardedOpening, Ad_Type::Rewarded, "Rewarded Opening"},
    {&AdManager::OnRewardedStarted, Ad_Type::Rewarded, "Rewarded Started"},
    {&AdManager::OnRewardedClosed, Ad_Type::Rewarded, "Rewarded Closed"},
    {&AdManager::OnRewardedCompleted, Ad_Type::Rewarded, "Rewarded Rewarded: COMPLETED"},
    {&AdManager::OnRewardedLeavingApp, Ad_Type::Rewarded, "Rewarded Leaving Application"},
    {&AdManager::OnRewarded_UpdateUI_AdIsLoading, Ad_Type::Rewarded, "Rewarded UPDATE UI IsLoading"},
    {&AdManager::OnRewarded_UpdateUI_AdIsNotLoading, Ad_Type::Rewarded, "Rewarded UPDATE UI IsNotLoading"},
};

/// What is said of a unit, and which of its two buttons make sense.
struct UnitStatus {
    static constexpr Color Red{1, 0, 0}, Yellow{1, 1, 0}, Green{0, 1, 0}, Magenta{1, 0, 1};

    const char* text;
    Color color;
    bool canLoad = false, canShow = false;

    static UnitStatus OfBanner() {
        if (!AdManager::Banner_Exists()) return {"No Instance", Red, true};
        // Comes before the question of shown or hidden, so neither button is offered while the
        // load runs.
        if (AdManager::Banner_isLoading()) return {"Loading...", Yellow};
        // The button stays active in both states, because the same one hides and shows the banner.
        return AdManager::Banner_Shown() ? UnitStatus{"Shown", Green, false, true}
                                         : UnitStatus{"Hidden", Yellow, false, true};
    }

    static UnitStatus Of(bool loaded, bool loading) {
        // Ready wins over loading: a unit that has an ad and is loading as well can still be
        // shown, and only the colour tells, magenta in place of green.
        if (loaded) return {"Ready", loading ? Magenta : Green, false, true};
        return loading ? UnitStatus{"Loading...", Yellow} : UnitStatus{"No Ad", Red, true};
    }

    void ShowOn(Text& label, SceneObject& loadButton, SceneObject& showButton) const {
        label.SetText(text);
        label.SetColor(color);
        loadButton.SetActive(canLoad);
        showButton.SetActive(canShow);
    }
};

}  // namespace

void TestAds::OnStart() {
    for (const RelayLine& entry : RelayLines) {
        // The row is copied into the listener, which therefore does not depend on the loop's
        // reference.
        entry.relay->Add(this, [this, entry] {
            AddLine(entry.line);
            Refresh(entry.type);
        });
    }
    AdManager::OnRewarded_UpdateUI_AdIsLoading.Add(this, [this] { Rewarded_LoadingVisuals->SetActive(true); });
    AdManager::OnRewarded_UpdateUI_AdIsNotLoading.Add(this, [this] { Rewarded_LoadingVisuals->SetActive(false); });
    Start(RefreshEverySecond());
}

void TestAds::OnDisable() {
    for (const RelayLine& entry : RelayLines) entry.relay->RemoveAll(this);
}

// Catches changes that have no row in the table, such as the start of an interstitial's load.
Routine TestAds::RefreshEverySecond() {
    while (true) {
        RefresAllStatus(false);
        co_await RealSeconds(1);
    }
}

void TestAds::RefresAllStatus(bool nextFrame) {
    if (nextFrame) {
        AfterFrame([this] { AfterFrame([this] { RefresAllStatus(false); }); });
    } else {
        for (const Ad_Type type : {Ad_Type::Banner, Ad_Type::Interstitial, Ad_Type::Rewarded}) Refresh(type);
    }
}

// A type that is neither banner nor interstitial is treated as rewarded, Undefined included.
void TestAds::Refresh(Ad_Type type) {
    if (type == Ad_Type::Banner) {
        UnitStatus::OfBanner().ShowOn(*BannerStatus, *Banner_LoadAd_Button, *Banner_Show_Button);
    } else if (type == Ad_Type::Interstitial) {
        UnitStatus::Of(AdManager::Interstitial_isLoaded(), AdManager::Interstitial_isLoading())
            .ShowOn(*InterstitialStatus, *Interstitial_LoadAd_Button, *Interstitial_Show_Button);
    } else {
        UnitStatus::Of(AdManager::Rewarded_isLoaded(), AdManager::Rewarded_isLoading())
            .ShowOn(*RewardedStatus, *Rewarded_LoadAd_Button, *Rewarded_Show_Button);
    }
}

void TestAds::InsertLineAt(const std::string& line, std::size_t pos, std::optional<Moment> time) {
    const CalendarTime stamp = (time ? *time : Moment::Now()).Calendar();
    // A position past the end is cut to the end: 9 with 5 lines inserts at 5. The parts of the
    // time are padded to two digits, so 9:05:03 reads "09:05:03".
    lines.insert(lines.begin() + std::min(pos, lines.size()),
                 Format("{0:02}:{1:02}:{2:02} {3}", stamp.hour, stamp.minute, stamp.second, line));
    // The text is built from the list when this runs, not now, so it also holds lines that are
    // added in the meantime.
    AfterFrame([this] { console->SetText(fmt::to_string(fmt::join(lines.rbegin(), lines.rend(), "\n"))); });
}

}  // namespace zorvan
