#pragma once

#include <map>
#include <optional>
#include <string>

#include "ZorvanPlugins/Ads/AdTypes.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

class AdManager;
class Ad_Banner;
class Ad_Video;
class Ad_Video_Interstitial;
class Ad_Video_Rewarded;
enum class GDPRAnswerEnum;
struct AdConfig;
struct AdSettings;
struct GEvent_Ad_TimeOutStart;
struct GEvent_Ad_WaitFor;
namespace platform {
struct AdRequest;
}

enum class Ads_Error_Code { NoInternet };

/// The game's one way to ads. It settles consent, makes a unit for each entry of the settings and keeps them loaded.
/// The static operations and events are those of each type's default unit, and are safe when there is none.
class AdManager_Template : public Component, public HasInstance<AdManager> {
public:
    /// Game seconds that the start of the game waits for its interstitial.
    static constexpr int TIMEOUT = 5;

    /// Calls `callback` once consent is settled and the service has started. Without settings it never does.
    void Initialize(std::shared_ptr<AdSettings> mySettings, Action callback);

    /// Null, and an error, for an alias that has no unit.
    static Ad_Banner* GetBanner(const std::string& Alias);
    static Ad_Video_Interstitial* GetInterstitial(const std::string& Alias);
    static Ad_Video_Rewarded* GetRewarded(const std::string& Alias);

    static inline Event<> OnBannerLoaded, OnBannerFailedToLoad, OnBannerOpening, OnBannerClosed, OnBannerLeavingApp;
    static LoadAdResponse Banner_LoadAd(bool ShowAfterLoad);
    static bool Banner_isLoaded();
    static bool Banner_isLoading();
    static bool Banner_Exists();
    static bool Banner_Shown();
    static void Banner_Show();
    static void Banner_Hide();

    /// These also follow the two units that `Interstitial_Check` picks from.
    static inline Event<> OnInterstitialLoaded, OnInterstitialFailedToLoad, OnInterstitialOpening, OnInterstitialClosed,
        OnInterstitialLeavingApp;
    static LoadAdResponse Interstitial_LoadAd(bool PlayAfterLoad);
    static bool Interstitial_isLoaded();
    static bool Interstitial_isLoading();
    /// Waits for a load without limit, and does nothing before the first: show only what is loaded.
    static void Interstitial_Show();
    /// Paces interstitials by the levels played. After the answer `Show`, a later frame brings either
    /// `OnInterstitialClosed` or, within five seconds, `OnInterstitialFailedToLoad`.
    static AdVideoBehaviourResponse Interstitial_Check(bool DontShow);

    /// A screen that pays for a video uses a `VideoRequest` instead of these.
    static inline Event<> OnRewardedLoaded, OnRewardedFailedToLoad, OnRewardedOpening, OnRewardedStarted,
        OnRewardedClosed, OnRewardedCompleted, OnRewardedLeavingApp, OnRewarded_UpdateUI_AdIsLoading,
        OnRewarded_UpdateUI_AdIsNotLoading;
    static LoadAdResponse Rewarded_LoadAd(bool PlayAfterLoad);
    static bool Rewarded_isLoaded();
    static bool Rewarded_isLoading();
    static void Rewarded_Show();
    static AdVideoBehaviourResponse Rewarded_Check(bool DontShow);

    /// The player has switched ads off.
    static bool GetNoAds();
    static void SendInfoToUser(const std::string& info);
    static void SendErrortoUser(Ads_Error_Code error);
    /// Asks for consent and stores the answer, which counts from the next start when ads are running already.
    virtual void UpdateGDPR_PopUp(Callback<bool> GDPRResponse) = 0;

    /// Calls `After` once a returning player's interstitial has been put on screen, is late, or is not due.
    virtual void Show_Initial_Interstitial(Action After) = 0;
    static void WaitForInitialInterstitial(float timeout, Ad_Video_Interstitial& initInt, Action After);
    void waitIntitial(float timeout, Ad_Video_Interstitial& initInt, Action after);

    /// Hands work to the main thread, for the manager's next frame. Safe on any thread.
    static void Enqueue(std::function<void()> action);
    static void Enqueue(Routine routine);

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    using Request = std::shared_ptr<const platform::AdRequest>;

    virtual Request GetRequest(bool consent) = 0;
    virtual bool No_Ads_Profile() const = 0;
    virtual GDPRAnswerEnum GDPR_Profile() const = 0;
    virtual void SetGDPR_Profile(GDPRAnswerEnum answer) = 0;
    virtual void Initialize_InternalEvents() = 0;
    virtual void InfoToTheUser(const std::string& info) = 0;
    virtual void SendErrorToUser(Ads_Error_Code code) = 0;
    /// Runs at the end of `Initialize`, when consent may still be open.
    virtual void InitializeAds() {}
    virtual void Load_Initial_Interstitial(Action FinalizeInitialization) = 0;
    virtual Routine _waitForInitialInterstitial(float timeout, Handle<Ad_Video_Interstitial> initInt, Action After) = 0;
    virtual void InitializeMediations(bool consent) = 0;

private:
    friend class VideoRequest;

    /// The units of one type by alias; nothing until consent is settled.
    template <class Unit>
    using Units = std::optional<std::map<std::string, std::shared_ptr<Unit>>>;

    void ContinueInitialization(bool hasConsent);
    void GenerateDictionary(bool hasConsent);
    template <class Unit, class Config>
    Handle<Unit> MakeUnits(std::vector<Config>& configs, Units<Unit>& units, const Request& request,
                           void (*registerWithAnalytics)(Unit&));
    static bool decideRealID(AdConfig& conf);
    void HookRelays();
    void AfterAdsSdkInit();
    Routine _CoroutineLoader(float time);
    bool AnyNonLoaded() const;
    void OnWaitFor(const GEvent_Ad_WaitFor& wait);
    void OnTimeOutStart(const GEvent_Ad_TimeOutStart& start);

    static inline Units<Ad_Banner> dic_banner;
    static inline Units<Ad_Video_Interstitial> dic_interstitial;
    static inline Units<Ad_Video_Rewarded> dic_rewarded;
    static inline Handle<Ad_Banner> default_banner;
    static inline Handle<Ad_Video_Interstitial> default_interstitial;
    static inline Handle<Ad_Video_Rewarded> default_rewarded;

    std::shared_ptr<AdSettings> set;
    Action finishInitCallback;
    std::vector<Handle<Ad_Video>> Ad_VideosToPreload_Coroutine;
};

/// Ties the ads to this game's profile, pop-ups and remote values.
class AdManager : public AdManager_Template {
public:
    static constexpr auto StaticAlias = "StaticInterstitial", VideoAlias = "VideoInterstitial",
                          InitialAlias = "InitialInterstitial";

    /// The length of the level history, and the lengths from which the two paced units are asked.
    static int LevelsPlayed();
    static int INTERSTITIAL_STATIC_MINIMUN_LEVELID();
    static int INTERSTITIAL_VIDEO_MINIMUN_LEVELID();

    void UpdateGDPR_PopUp(Callback<bool> GDPRResponse) override;
    void Show_Initial_Interstitial(Action After) override;

private:
    Request GetRequest(bool consent) override;
    bool No_Ads_Profile() const override;
    GDPRAnswerEnum GDPR_Profile() const override;
    void SetGDPR_Profile(GDPRAnswerEnum answer) override;
    void Initialize_InternalEvents() override;
    void InfoToTheUser(const std::string& info) override;
    void SendErrorToUser(Ads_Error_Code code) override;
    void Load_Initial_Interstitial(Action FinalizeInitialization) override;
    Routine _waitForInitialInterstitial(float timeout, Handle<Ad_Video_Interstitial> initInt, Action After) override;
    void InitializeMediations(bool consent) override;

    Request _request;
};

}  // namespace zorvan
