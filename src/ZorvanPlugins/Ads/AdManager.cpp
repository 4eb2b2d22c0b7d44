/*
 * Ties the ad start to the player's profile: the consent answer is read and stored there, passed
 * to the ad networks, and then turned into the request that the units share. The start in the base
 * class calls these in that order, so the networks have heard the answer before a request exists.
 * Once the service has started, scene changes are passed on as ad events too.
 */
#include "ZorvanPlugins/Ads/AdManager.h"

#include "Platform/Services/AdConsent.h"
#include "Platform/Services/AdService.h"
#include "Platform/Services/Services.h"
#include "ZorvanPlugins/Events/AdEvents.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Toasts/Toast.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

bool AdManager::No_Ads_Profile() const {
    // Despite its name, the switch is on when ads are.
    return !GameFlow::i()->Profile->Settings.NoAdsConfig;
}

GDPRAnswerEnum AdManager::GDPR_Profile() const {
    return GameFlow::i()->Profile->GDPRAnswer;
}

void AdManager::SetGDPR_Profile(GDPRAnswerEnum answer) {
    GameFlow::i()->Profile->GDPRAnswer = answer;
}

void AdManager::UpdateGDPR_PopUp(Callback<bool> GDPRResponse) {
    // Any response other than `Yes` counts as a refusal. The answer is saved before `GDPRResponse`
    // runs, because during the start that callback goes straight on to set up the ads.
    const auto onAnswer = [this, GDPRResponse = std::move(GDPRResponse)](PopUpResponse response) {
        const bool consent = response == PopUpResponse::Yes;
        SetGDPR_Profile(consent ? GDPRAnswerEnum::AnswerYes : GDPRAnswerEnum::AnswerNo);
        GameFlow::i()->Profile->Save();
        GDPRResponse(consent);
    };
    PopUp_Template::ShowPopUp("GDPR", {this, onAnswer});
}

void AdManager::InitializeMediations(bool consent) {
    platform::AdConsent& networks = *platform::services.adConsent;
    networks.SetFirstNetworkConsent(consent);
    networks.SetSecondNetworkMetadata(consent);
    networks.InitializeThirdNetwork();
    networks.SetThirdNetworkConsent(consent);
    // "Not required" would let the network ignore a refusal.
    networks.SetFourthNetworkOptions(true, consent ? "1" : "0");
}

AdManager::Request AdManager::GetRequest(bool consent) {
    // The first call fixes the request for the life of the manager: a later call with another
    // `consent` still gets the first one.
    if (_request) return _request;
    platform::AdRequest request;
    if (!consent) request.extras["npa"] = "1";
    return _request = std::make_shared<platform::AdRequest>(std::move(request));
}

void AdManager::Initialize_InternalEvents() {
    GEvent_Ads_AfterSplash{}.FireEvent("Ads: AfterSplash Event");
    GEvent_GF_SceneChange::RegisterListener(this, [](const GEvent_GF_SceneChange& change) {
        GEvent_Ads_SceneChanged{.sceneName = change.sceneName}.FireEvent("Ads: Scene Changed Event");
    });
}

void AdManager::InfoToTheUser(const std::string& info) {
    Toast::ShowToast(info);
}

void AdManager::SendErrorToUser(Ads_Error_Code code) {
    if (code == Ads_Error_Code::NoInternet) InfoToTheUser(Localization::Translate("<NOINTERNET>"));
}

}  // namespace zorvan
