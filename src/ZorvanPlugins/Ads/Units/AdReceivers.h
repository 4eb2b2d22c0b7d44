/*
 * Lets other code receive a unit's events through one interface for each ad type, with one method
 * for each kind of event. Ad_Banner shows the path: it picks the method by the event's kind and
 * hands it to Relay with the event and the receiver. The methods are pure, so a receiver has to
 * define even those it has no use for.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "Platform/Services/AdService.h"

/// For those who want a unit's events with their sender and arguments. Each is called after the unit's own event.
namespace zorvan {

// The sender may be a view that the unit has since replaced, as Ad_Banner relays events without
// regard to their sender.
class IRecieveBannerCallbacks : public Tracked {
public:
    virtual void BannerLoaded(const platform::AdEvent& event) = 0;
    virtual void BannerFailedToLoad(const platform::AdEvent& event) = 0;
    virtual void BannerOpening(const platform::AdEvent& event) = 0;
    virtual void BannerClosed(const platform::AdEvent& event) = 0;
    virtual void BannerLeavingApp(const platform::AdEvent& event) = 0;
};

class IRecieveInterstitialCallbacks : public Tracked {
public:
    virtual void InterstitialLoaded(const platform::AdEvent& event) = 0;
    virtual void InterstitialFailedToLoad(const platform::AdEvent& event) = 0;
    virtual void InterstitialOpening(const platform::AdEvent& event) = 0;
    virtual void InterstitialClosed(const platform::AdEvent& event) = 0;
    virtual void InterstitialLeavingApp(const platform::AdEvent& event) = 0;
};

class IRecieveRewardedCallbacks : public Tracked {
public:
    virtual void RewardedLoaded(const platform::AdEvent& event) = 0;
    virtual void RewardedFailedToLoad(const platform::AdEvent& event) = 0;
    virtual void RewardedOpening(const platform::AdEvent& event) = 0;
    virtual void RewardedStarted(const platform::AdEvent& event) = 0;
    virtual void RewardedClosed(const platform::AdEvent& event) = 0;
    // Not the end of the flow: Ad_Video_Behaviour_Rewarded stays in its showing state until the
    // close.
    virtual void RewardedCompleted(const platform::AdEvent& event) = 0;
    virtual void RewardedLeavingApp(const platform::AdEvent& event) = 0;
};

}  // namespace zorvan
