#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "ZorvanPlugins/Ads/AdTypes.h"

namespace zorvan {

class Ad_Video;
class JsonFields;
struct GEvent_Ads_SceneChanged;

/// Decides for one full-screen unit when it preloads and what its check answers. Nothing of it is saved.
class Ad_Video_Behaviour : public Tracked {
public:
    virtual ~Ad_Video_Behaviour() = default;

    std::string name;
    /// Preload once the service has started; on every signal of the preload loop; when one of these scenes opens.
    bool PreLoadAtSplash = true;
    bool CoroutineLoader = true;
    std::vector<std::string> SceneToLoadAt;

    Event<> Behaviour_UpdateUI_Loading, Behaviour_UpdateUI_NotLoading;

    virtual void Fields(JsonFields& field);
    virtual void Initialize(Ad_Video& _instance, GetNoAds_Handler getNoAds);
    /// Stops preloading.
    virtual void Dispose();
    /// Sets `ControlledByBehaviour` when it has carried out its answer itself.
    virtual AdVideoBehaviourResponse Check(bool DontShow, bool& ControlledByBehaviour) = 0;
    /// It raises the two loading events itself. Otherwise they follow every load of the unit.
    virtual bool UpdateUI_ControlledByBehaviour() const { return false; }
    bool GetNoAds() const { return GetNoAds_Action && GetNoAds_Action(); }

protected:
    virtual void Splash_Listener() { Preload(); }
    void Coroutine_Listener() { Preload(); }
    void SceneChanged_Listener(const GEvent_Ads_SceneChanged& info);
    void Preload();

    void UpdateUI_HintVideoIsLoading() { Behaviour_UpdateUI_Loading.Raise(); }
    void UpdateUI_HintVideoIsNotLoading() { Behaviour_UpdateUI_NotLoading.Raise(); }

private:
    Handle<Ad_Video> instance;
    GetNoAds_Handler GetNoAds_Action;
};

}  // namespace zorvan
