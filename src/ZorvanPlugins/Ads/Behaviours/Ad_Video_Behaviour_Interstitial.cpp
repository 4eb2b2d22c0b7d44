/*
 * Counts checks and turns the count into an answer: nothing, a preload or a show. The preload is
 * started here, while the show is left to the caller.
 */
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour_Interstitial.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {

void Ad_Video_Behaviour_Interstitial::Fields(JsonFields& field) {
    Ad_Video_Behaviour::Fields(field);
    field("InterstitialEveryX", InterstitialEveryX);
    field("InterstitialCount", InterstitialCount);
}

AdVideoBehaviourResponse Ad_Video_Behaviour_Interstitial::Check(bool DontShow, bool& ControlledByBehaviour) {
    ControlledByBehaviour = false;
    if (InterstitialEveryX <= 0) InterstitialEveryX = RemoteConfigManager::AdsSettings().INTERSTITIAL_EVERY_X;
    OnInterstitialCheck.Raise(InterstitialCount);

    auto answer = AdVideoBehaviourResponse::None;
    // With X = 4 and a count of 1, four checks answer None, None, Preload and Show, and leave the
    // count at 2, 3, 4 and 1.
    if (InterstitialCount >= InterstitialEveryX) {
        Trace::Log("AD: We Should Show Ad");
        InterstitialCount = 0;
        // This return passes over the increment, so the next show is due on the fifth check after
        // it, not the fourth.
        if (DontShow) return answer;
        answer = AdVideoBehaviourResponse::Show;
    } else if (InterstitialCount + 1 == InterstitialEveryX) {
        Preload();
        Trace::Log("AD: Loading Ad");
        answer = AdVideoBehaviourResponse::Preload;
    }
    ++InterstitialCount;
    Trace::LogFormat("Se ha cambiado la Variable a {0}", InterstitialCount);
    return answer;
}

}  // namespace zorvan
