/*
 * Connects a full-screen unit to the signals that make it preload. Initialize stores the unit and
 * registers for those signals that the settings ask for, and by default their listeners lead to
 * Preload, which asks the unit for a load without a show. What a check answers is left to the
 * derived classes, which can call Preload as well.
 */
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour.h"

#include <algorithm>

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video.h"
#include "ZorvanPlugins/Events/AdEvents.h"

namespace zorvan {

void Ad_Video_Behaviour::Fields(JsonFields& field) {
    field("name", name);
    field("PreLoadAtSplash", PreLoadAtSplash);
    field("CoroutineLoader", CoroutineLoader);
    field("SceneToLoadAt", SceneToLoadAt);
}

void Ad_Video_Behaviour::Initialize(Ad_Video& _instance, GetNoAds_Handler getNoAds) {
    using Self = Ad_Video_Behaviour;
    instance = _instance;
    GetNoAds_Action = std::move(getNoAds);
    // The settings are read once, here, so a later change to them alters no registration.
    if (PreLoadAtSplash) GEvent_Ads_AfterSplash::RegisterListener(this, &Self::Splash_Listener);
    if (!SceneToLoadAt.empty()) GEvent_Ads_SceneChanged::RegisterListener(this, &Self::SceneChanged_Listener);
    if (CoroutineLoader) GEvent_Ad_CoroutineLoader::RegisterListener(this, &Self::Coroutine_Listener);
    // A behaviour that raises the loading events itself must not follow the unit's loads too, or a
    // background preload would look like one the player waits for.
    if (UpdateUI_ControlledByBehaviour()) return;
    instance->_internalAdIsLoading.Add(this, &Self::UpdateUI_HintVideoIsLoading);
    instance->_internalAdIsNotLoading.Add(this, &Self::UpdateUI_HintVideoIsNotLoading);
}

void Ad_Video_Behaviour::Dispose() {
    GEvent_Ads_AfterSplash::UnregisterAll(this);
    GEvent_Ads_SceneChanged::UnregisterAll(this);
    GEvent_Ad_CoroutineLoader::UnregisterAll(this);
}

void Ad_Video_Behaviour::SceneChanged_Listener(const GEvent_Ads_SceneChanged& info) {
    if (std::ranges::count(SceneToLoadAt, info.sceneName) > 0) Preload();
}

void Ad_Video_Behaviour::Preload() {
    if (instance) instance->LoadAd(false);
}

}  // namespace zorvan
