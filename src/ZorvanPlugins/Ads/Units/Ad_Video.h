#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Platform/Services/AdService.h"
#include "ZorvanPlugins/Ads/AdTypes.h"

namespace zorvan {

struct AdConfig;

/// One placement of the ad service, and the state of its load: idle, loading or ready. Whatever the service reports is
/// first brought to the main thread, so a unit lives on that thread alone.
class Ad_Video : public Tracked {
public:
    using Request = std::shared_ptr<const platform::AdRequest>;
    /// Takes work, on any thread, to run it on the main one.
    using ThreadHop = std::function<void(std::function<void()>)>;

    Ad_Video() = default;
    Ad_Video(const Ad_Video&) = delete;
    virtual ~Ad_Video() = default;

    /// A load has started; it has ended, either way.
    Event<> _internalAdIsLoading, _internalAdIsNotLoading;

    virtual Ad_Type GetAdType() const = 0;
    std::string_view GetAdTypeString() const;
    bool Initialized() const { return request != nullptr; }
    virtual bool loading() const { return _loading; }
    /// An ad is ready to show.
    virtual bool GetLoaded() const = 0;
    bool is_Loading() const { return loading(); }
    bool Is_Loaded() const { return GetLoaded(); }
    /// Ads are switched off, and this unit obeys the switch.
    bool GetNoAds() const { return NoAdsDependant && GetNoAds_Action && GetNoAds_Action(); }

    /// Decides whether it is time for an ad, and acts on it.
    virtual AdVideoBehaviourResponse Check(bool DontShow) = 0;
    /// Starts a load, unless the answer says why not. Only a load that it starts heeds `PlayAfterLoad`.
    LoadAdResponse LoadAd(bool PlayAfterLoad) { return _LoadAd(PlayAfterLoad, false); }
    virtual void Show() {}
    /// The load in flight will leave its ad ready and not show it.
    void CancelShowAfterLoad() { playOnLoad = playAfter_loaded = false; }

protected:
    using Kind = platform::AdEvent::Kind;

    void Configure(const AdConfig& conf, Request _request, GetNoAds_Handler getNoAds, ThreadHop threadHop);
    LoadAdResponse _LoadAd(bool PlayAfterLoad, bool preserveInstance);
    virtual void SetLoading(bool value) { _loading = value; }
    /// Replaces the service's ad with a fresh one.
    virtual void NewInstance() = 0;
    /// Asks the service for the load, whose answer goes to `EndLoadOn`.
    virtual void LoadTheAd() = 0;
    /// Does nothing for an event that is not the answer to a load.
    void EndLoadOn(const platform::AdEvent& event);

    void ChangeThread(std::function<void()> act) const;
    /// Has every event of `ad` reach `OnAdEvent`.
    void ListenTo(platform::Ad& ad);
    virtual void OnAdEvent(const platform::AdEvent& event) = 0;

    template <class Receiver>
    static void Relay(const platform::AdEvent& event, const Event<>& relay, const Handle<Receiver>& receiver,
                      void (Receiver::*method)(const platform::AdEvent&)) {
        relay.Raise();
        if (receiver) (*receiver.*method)(event);
    }

    std::string ID;
    Request request;
    /// The load in flight was started in order to show; it will show, which can also be asked for later.
    bool playOnLoad = false, playAfter_loaded = false;

private:
    GetNoAds_Handler GetNoAds_Action;
    bool NoAdsDependant = true;
    ThreadHop changeThreadAction;
    bool _loading = false;
};

}  // namespace zorvan
