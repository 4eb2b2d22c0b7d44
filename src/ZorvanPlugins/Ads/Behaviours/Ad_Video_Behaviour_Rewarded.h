#pragma once

#include <optional>

#include "Engine/Core/Moment.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour.h"

namespace zorvan {

class Ad_Video_Rewarded;
struct GEvent_Ad_WaitFor;

/// Runs a video that the player asked for: shows it at once when it is ready, or loads it under a time-out first.
/// The flow is idle, loading or showing. A video that comes too late stays ready for the next request.
class Ad_Video_Behaviour_Rewarded : public Ad_Video_Behaviour {
public:
    /// Game seconds.
    float Rewarded_Timeout = 8;

    void Fields(JsonFields& field) override;
    void Initialize(Ad_Video& _instance, GetNoAds_Handler getNoAds) override;
    AdVideoBehaviourResponse Check(bool DontShow, bool& ControlledByBehaviour) override;
    bool UpdateUI_ControlledByBehaviour() const override { return true; }

    bool IsIdle() const { return !RewardedLoading && !RewardedShowing; }
    /// Stops waiting for a load, as the time-out does.
    void GiveUpLoading();

private:
    AdVideoBehaviourResponse DoRewarded();
    void LoadRewarded();
    void RewardedLoaded();
    void RewardedFailedToLoad();
    void RewardedTimeout();
    /// Ends the wait for a load, if there is one, and shows the video.
    void Lanzarewarded();
    void AfterRewardedCompleted();
    void AFterRewardedClosed();
    void BecomeIdle();
    void UnSubscribeAll();

    /// The manager does the waiting. A wait is known by the moment it began.
    Moment WaitFor(float time, Action act);
    void WaitForNextFrame(Action act);
    Moment AskToWait(GEvent_Ad_WaitFor wait, Action act);
    /// False when the wait had ended or been stopped.
    bool StopWaitFor(Moment moment) { return std::erase(WaitPeriodsStartedAt, moment) > 0; }

    bool RewardedLoading = false, RewardedShowing = false;
    Handle<Ad_Video_Rewarded> rewarded;
    std::optional<Moment> TimeOut_datetime;
    std::vector<Moment> WaitPeriodsStartedAt;
};

}  // namespace zorvan
