#pragma once

#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour.h"

namespace zorvan {

/// Paces interstitials: a show every X checks, and a preload on the check before.
class Ad_Video_Behaviour_Interstitial : public Ad_Video_Behaviour {
public:
    /// Raised with the count before every decision.
    static inline Event<int> OnInterstitialCheck;

    /// 0 or less takes the remote value, and keeps it.
    int InterstitialEveryX = 4;
    int InterstitialCount = 1;

    void Fields(JsonFields& field) override;
    /// With `DontShow`, a show that is due is skipped and the count starts again from 0.
    AdVideoBehaviourResponse Check(bool DontShow, bool& ControlledByBehaviour) override;
};

}  // namespace zorvan
