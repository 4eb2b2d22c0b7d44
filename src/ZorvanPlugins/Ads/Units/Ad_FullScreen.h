#pragma once

#include "ZorvanPlugins/Ads/Units/Ad_Video.h"

namespace zorvan {

class Ad_Video_Behaviour;

/// What interstitial and rewarded units share: an ad is used up by its show, and a behaviour may decide when that is.
class Ad_FullScreen : public Ad_Video {
public:
    /// May be empty.
    std::shared_ptr<Ad_Video_Behaviour> myBehaviour;

    /// Without a behaviour an idle unit loads and shows, and the answer is `None`.
    AdVideoBehaviourResponse Check(bool DontShow) override;
    /// Now when an ad is ready, or else as soon as one has loaded.
    void Show() override;

protected:
    void AdoptBehaviour(const AdConfig& conf);
    /// Carries out a behaviour's answer `Show` when no ad is ready.
    virtual void ShowWhenLoaded() { LoadAd(true); }
    /// Hands the ready ad to the screen.
    virtual void ShowTheAd() = 0;
};

}  // namespace zorvan
