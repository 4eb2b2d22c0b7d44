#pragma once

#include <string>

#include "Engine/Core/Moment.h"
#include "ZorvanPlugins/Events/GEvent.h"

/// What passes between the ad manager and the ad behaviours.
namespace zorvan {

class Ad_Video_Behaviour;

struct GEvent_Ad_CoroutineLoader : GEvent<GEvent_Ad_CoroutineLoader> {};

/// Asks the manager to call `act` with `StartedAt` after a frame or `time` seconds.
struct GEvent_Ad_WaitFor : GEvent<GEvent_Ad_WaitFor> {
    bool nextFrame = false;
    Callback<Moment> act;
    float time = 0;
    Moment StartedAt;
};

struct GEvent_Ads_AfterSplash : GEvent<GEvent_Ads_AfterSplash> {};

struct GEvent_Ads_SceneChanged : GEvent<GEvent_Ads_SceneChanged> {
    std::string sceneName;
};

/// Asks the manager for a `GEvent_Ad_TimeOutEnd` in `TimeToWait` seconds.
struct GEvent_Ad_TimeOutStart : GEvent<GEvent_Ad_TimeOutStart> {
    float TimeToWait = 0;
    Ad_Video_Behaviour* whoAskedForTimeout = nullptr;
};

struct GEvent_Ad_TimeOutEnd : GEvent<GEvent_Ad_TimeOutEnd> {
    Ad_Video_Behaviour* whoAskedForTimeout = nullptr;
};

struct GEvent_AdsSettingsChanged : GEvent<GEvent_AdsSettingsChanged> {
    bool adsActive = false;
};

}  // namespace zorvan
