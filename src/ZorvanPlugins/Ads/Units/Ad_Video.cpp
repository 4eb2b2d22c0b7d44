/*
 * Runs the load cycle that the units share. _LoadAd refuses or starts a load, ListenTo brings the
 * service's events through the thread hop to OnAdEvent, and EndLoadOn closes the cycle and shows
 * the ad if that is still wanted. Configure has to come first, since it supplies both the request
 * and the hop.
 */
#include "ZorvanPlugins/Ads/Units/Ad_Video.h"

#include "Engine/Core/Enum.h"
#include "ZorvanPlugins/Ads/AdSettings.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

std::string_view Ad_Video::GetAdTypeString() const {
    return GetAdType() == Ad_Type::Undefined ? "Ad" : EnumName(GetAdType());
}

void Ad_Video::Configure(const AdConfig& conf, Request _request, GetNoAds_Handler getNoAds, ThreadHop threadHop) {
    ID = conf.Real_AdUnitID;
    NoAdsDependant = conf.NoAdsDependant;
    request = std::move(_request);
    GetNoAds_Action = std::move(getNoAds);
    changeThreadAction = threadHop ? std::move(threadHop) : [](const std::function<void()>& act) { act(); };
}

LoadAdResponse Ad_Video::_LoadAd(bool PlayAfterLoad, bool preserveInstance) {
    if (loading()) return LoadAdResponse::Loading;
    if (GetLoaded()) return LoadAdResponse::Loaded;
    if (GetNoAds()) return LoadAdResponse::NoAds;
    // LoadTheAd may dereference the request, so a unit without one must stop here.
    if (!Initialized()) return LoadAdResponse::NotInialziedError;

    playOnLoad = playAfter_loaded = PlayAfterLoad;
    if (!preserveInstance) NewInstance();
    _internalAdIsLoading.Raise();
    // Set before the request goes out: if an answer came during LoadTheAd, setting it afterwards
    // would leave the unit loading with no load in flight.
    SetLoading(true);
    LoadTheAd();
    Trace::LogFormat("ADS: Cargando {0}...", GetAdTypeString());
    return LoadAdResponse::Started;
}

void Ad_Video::EndLoadOn(const platform::AdEvent& event) {
    if (event.kind != Kind::Loaded && event.kind != Kind::FailedToLoad) return;
    SetLoading(false);
    if (event.kind == Kind::FailedToLoad) {
        Trace::LogFormat("{0} Failed To Load: {1}", GetAdTypeString(), event.message);
    } else if (playAfter_loaded) {
        Show();
    }
    CancelShowAfterLoad();
    // Raised last, so that listeners find the load flags already settled.
    _internalAdIsNotLoading.Raise();
}

void Ad_Video::ChangeThread(std::function<void()> act) const {
    changeThreadAction(std::move(act));
}

void Ad_Video::ListenTo(platform::Ad& ad) {
    // The service's thread works on copies: the unit may be gone by the time it calls.
    const Callback<const platform::AdEvent&> handler(this, &Ad_Video::OnAdEvent);
    ad.AddListener([hop = changeThreadAction, handler](const platform::AdEvent& event) {
        hop([handler, event] { handler(event); });
    });
}

}  // namespace zorvan
