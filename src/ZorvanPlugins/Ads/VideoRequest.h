#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace zorvan {

class Ad_Video_Behaviour_Rewarded;

/// A screen's offer of a rewarded video, kept as a member and started as often as the player asks. It listens to the
/// ads only while it runs, and gives way when another screen asks for a video, so one video pays one screen, once.
/// It runs on while its screen is closed, unless it is cancelled.
class VideoRequest : public Tracked {
public:
    /// Game seconds from the close of a video that was watched to its reward.
    static constexpr float RewardDelay = 0.5f;

    /// True as the request starts and false as it ends, however it ends: for a loading indicator.
    Callback<bool> OnWaiting;
    /// Pays for a video that was watched to its end.
    Action OnReward;

    /// False when nothing was asked: there is no network, which a toast says, or the request is still running.
    bool Start();
    /// Ends the request with no reward, and keeps a video that is still loading off the screen.
    void Cancel();

    bool IsRunning() const { return state_ != State::Idle; }
    /// The video was watched and `OnReward` is to come: the screen should ignore input.
    bool IsRewardDue() const { return state_ == State::Watched || state_ == State::Paying; }

    /// Raises `GEvent_RewardedOptionGaveToPlayer` for an offer that belongs to no level.
    static void Fire_RewardedOption(std::string origin);
    /// Raises `GEvent_PlayerWatchedRewarded` for a video that belongs to no level.
    static void Fire_WatchedRewarded(bool analytics, std::string origin);

private:
    enum class State { Idle, Waiting, Watched, Paying };

    void OnRewardCompletedListener() { state_ = State::Watched; }
    void OnRewardNotLoadingListener();
    void OnRewardedClosedListener();
    void OnOtherRequest();
    void Pay();
    void StopListening(State next);
    static Ad_Video_Behaviour_Rewarded* Flow();

    State state_ = State::Idle;
};

}  // namespace zorvan
