/*
 * Carries out checks and show requests for units whose ad is used once. Check asks the behaviour
 * and acts on its answer. Show hands over a ready ad, starts a load, or marks the load in flight
 * to show at its end, using the flags that Ad_Video keeps.
 */
#include "ZorvanPlugins/Ads/Units/Ad_FullScreen.h"

#include "ZorvanPlugins/Ads/AdSettings.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

void Ad_FullScreen::AdoptBehaviour(const AdConfig& conf) {
    myBehaviour = conf.Behaviour;
    // The behaviour is shared and may outlive the unit, so it asks through a handle. For a unit
    // that is gone the answer is false.
    if (myBehaviour) myBehaviour->Initialize(*this, [unit = Handle(this)] { return unit && unit->GetNoAds(); });
}

AdVideoBehaviourResponse Ad_FullScreen::Check(bool DontShow) {
    using enum AdVideoBehaviourResponse;
    if (!Initialized()) return None;
    if (!myBehaviour) {
        LoadAd(true);
        return None;
    }
    bool ControlledByBehaviour = false;
    const AdVideoBehaviourResponse answer = myBehaviour->Check(DontShow, ControlledByBehaviour);
    if (ControlledByBehaviour) return answer;
    if (answer == Preload) LoadAd(false);
    if (answer == Show) GetLoaded() ? this->Show() : ShowWhenLoaded();
    return answer;
}

void Ad_FullScreen::Show() {
    if (GetLoaded()) {
        const bool askedDuringLoad = playAfter_loaded && !playOnLoad;
        Trace::LogFormat(askedDuringLoad ? "ADS: Visualizando {0}*" : "ADS: Visualizando {0}...", GetAdTypeString());
        // The news of the load may still be on its way, and must not bring on a second ad.
        CancelShowAfterLoad();
        SetLoading(false);
        ShowTheAd();
    } else if (!loading()) {
        LoadAd(true);
    } else if (!playOnLoad) {
        Trace::LogFormat("ADS: el {0} no está cargado. Mostrará tras la carga", GetAdTypeString());
        playAfter_loaded = true;
    }
}

}  // namespace zorvan
