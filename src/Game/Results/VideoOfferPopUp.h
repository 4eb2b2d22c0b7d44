#pragma once

#include "ZorvanPlugins/Ads/VideoRequest.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class AnimTButton;

/// Base of the pop-ups that give something for a rewarded video. From the end of a watched video until it has paid,
/// such a pop-up takes no input.
class VideoOfferPopUp : public AdvancedPopUp {
public:
    /// Active while the video is awaited.
    Handle<SceneObject> loadingGO;

    /// A video was watched, and its reward is still to come.
    bool rewardCompleted() const { return video_.IsRewardDue(); }

    /// An override has to call this.
    void OnWake() override;

protected:
    /// Pays for a video that was watched.
    virtual void RewardCompletedSucess() = 0;

    bool TakesInput() const { return IsOpen() && !rewardCompleted(); }
    /// False when no video was asked for.
    bool WatchVideo() { return Interactable() && video_.Start(); }
    /// Closes and gives up a video that is still loading, unless a reward is due.
    void CloseWithoutVideo(Action outcome);

    static void Offer(AnimTButton& button, bool offered);
    void HideAfter(float gameSeconds, const Handle<AnimTButton>& button);

private:
    VideoRequest video_;
};

}  // namespace zorvan
