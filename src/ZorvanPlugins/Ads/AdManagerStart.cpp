/*
 * Takes the ads from settings to a running service. Consent comes first, from the profile, a
 * pop-up or the default for players outside the EU; then the networks are told, the units are made
 * and hooked to the relays, and the service is started. Its answer returns through the queue to
 * the main thread, where preloading begins and the caller's callback is run last. With a pop-up
 * open, everything after consent waits for the player.
 */
#include <algorithm>

#include "Engine/Core/Enum.h"
#include "Platform/Services/Services.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/AdSettings.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour.h"
#include "ZorvanPlugins/Ads/EuUserCheck.h"
#include "ZorvanPlugins/Ads/Units/Ad_Banner.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Interstitial.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Events/AdEvents.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {
namespace {

void ReportAdapters(const std::vector<platform::AdapterStatus>& adapters) {
    for (const platform::AdapterStatus& adapter : adapters) {
        // An adapter that is not ready is only logged; it does not hold up the start.
        if (adapter.ready) {
            Trace::LogFormat("Adapter: {0} is initialized.", adapter.name);
        } else {
            Trace::LogWarningFormat("Adapter: {0} not ready.", adapter.name);
        }
    }
}

}  // namespace

void AdManager_Template::Initialize(std::shared_ptr<AdSettings> mySettings, Action callback) {
    finishInitCallback = std::move(callback);
    // The first settings are kept for good, while the callback is replaced on every call.
    if (!set) set = std::move(mySettings);
    if (!set) return Trace::LogError("AdManager Cannot Initialize, It has No Settings!");

    if (GDPR_Profile() != GDPRAnswerEnum::NoAnswer) {
        ContinueInitialization(GDPR_Profile() == GDPRAnswerEnum::AnswerYes);
    } else if (EuUserCheck::isEuUser()) {
        UpdateGDPR_PopUp({this, &AdManager_Template::ContinueInitialization});
    } else {
        SetGDPR_Profile(GDPRAnswerEnum::AnswerYes);
        ContinueInitialization(true);
    }
    InitializeAds();
}

void AdManager_Template::ContinueInitialization(bool hasConsent) {
    InitializeMediations(hasConsent);
    GenerateDictionary(hasConsent);
    HookRelays();
    const Action started(this, &AdManager_Template::AfterAdsSdkInit);
    platform::services.ads->Start([started](const std::vector<platform::AdapterStatus>& adapters) {
        // The list is copied into the closure, because the work runs on a later frame, when the
        // reference may no longer be valid.
        Enqueue([started, adapters] {
            ReportAdapters(adapters);
            started();
        });
    });
}

void AdManager_Template::GenerateDictionary(bool hasConsent) {
    const Request request = GetRequest(hasConsent);
    default_banner = MakeUnits(set->BannerConfigs, dic_banner, request, Analytics::RegisterMediationAd_Banner);
    default_interstitial =
        MakeUnits(set->InterstitialConfigs, dic_interstitial, request, Analytics::RegisterMediationAd_Interstitial);
    default_rewarded = MakeUnits(set->RewardedConfigs, dic_rewarded, request, Analytics::RegisterMediationAd_Rewarded);
}

template <class Unit, class Config>
Handle<Unit> AdManager_Template::MakeUnits(std::vector<Config>& configs, Units<Unit>& units, const Request& request,
                                           void (*registerWithAnalytics)(Unit&)) {
    Handle<Unit> first;
    // Makes an empty map even when there are no entries, so a later lookup reports an unknown
    // alias and not a missing dictionary.
    units.emplace();
    for (Config& conf : configs) {
        const auto unit = std::make_shared<Unit>();
        // Set before `decideRealID`, whose error message names the type.
        conf.AdType = unit->GetAdType();
        if (!decideRealID(conf)) continue;
        // The first entry with an alias wins: `emplace` leaves it in place, and the repeated one
        // is logged and dropped.
        if (!units->emplace(conf.Alias, unit).second) {
            Trace::LogErrorFormat("Ads -> ERROR Repeated {0} Alias: {1}", EnumName(conf.AdType), conf.Alias);
            continue;
        }
        unit->Initialize(conf, request, GetNoAds, [](std::function<void()> act) { Enqueue(std::move(act)); });
        // Only the first entry of the settings can become the default. If it is rejected, the type
        // has no default unit, even when later entries are accepted.
        if (&conf == &configs.front()) first = *unit;
        registerWithAnalytics(*unit);
        if constexpr (std::derived_from<Unit, Ad_FullScreen>) {
            // An entry may have no behaviour, so the pointer is tested first.
            if (conf.Behaviour && conf.Behaviour->CoroutineLoader) Ad_VideosToPreload_Coroutine.push_back(*unit);
        }
    }
    return first;
}

bool AdManager_Template::decideRealID(AdConfig& conf) {
    const std::string_view prefix = platform::services.ads->UnitIdPrefix();
    conf.Real_AdUnitID = conf.AdUnitID_Android;
    if (conf.Real_AdUnitID.starts_with(prefix)) return true;
    Trace::LogErrorFormat(
        "AdUnitID for {0} Alias: {1} is NOT CORRECT! it has to start with '{2}'.\n Aborting this Ad Mediation...",
        EnumName(conf.AdType), conf.Alias, prefix);
    return false;
}

void AdManager_Template::AfterAdsSdkInit() {
    // The loader never ends by itself, so it is started only when there is a unit to watch.
    if (!Ad_VideosToPreload_Coroutine.empty()) Start(_CoroutineLoader(set->Preload_time));
    Initialize_InternalEvents();
    Load_Initial_Interstitial(finishInitCallback);
}

Routine AdManager_Template::_CoroutineLoader(float time) {
    // At least one second, so that a zero or negative setting cannot make the loop spin. With 10,
    // the units are looked at every 10 seconds; if one is not loaded, the signal follows 5 seconds
    // later, and the next look comes 10 seconds after that.
    const float period = std::max(time, 1.0f);
    while (true) {
        co_await Seconds(period);
        if (!AnyNonLoaded()) continue;
        co_await Seconds(period / 2);
        GEvent_Ad_CoroutineLoader{}.FireEvent("Ads: Sending Preload Signal to all Preload configurad Ads");
    }
}

bool AdManager_Template::AnyNonLoaded() const {
    return std::ranges::any_of(Ad_VideosToPreload_Coroutine, [](const auto& unit) { return !unit->GetLoaded(); });
}

}  // namespace zorvan
