/*
 * Reports app activations and reached levels to the social service. Start and each return from a
 * pause both lead to `ReportActivation`, which initializes the service first if that is still to
 * be done.
 */
#include "ZorvanPlugins/Social/Social_Controller.h"

#include "Engine/Core/Strings.h"
#include "Platform/Services/Services.h"
#include "Platform/Services/SocialService.h"

namespace zorvan {

void Social_Controller::LogAchieveLevelEvent(float level) {
    using platform::SocialService;
    if (SocialService* social = platform::services.social) {
        social->LogAppEvent(SocialService::AchievedLevelEvent, level,
                            {{SocialService::LevelParameter, Format("{0}", level)}});
    }
}

void Social_Controller::OnPause(bool paused) {
    if (!paused) ReportActivation();
}

void Social_Controller::ReportActivation() {
    platform::SocialService& social = *platform::services.social;
    if (social.IsInitialized()) return social.ActivateApp();
    // The result is ignored, so the activation is reported after a failed initialization too.
    social.Initialize([&social](const Result<>&) { social.ActivateApp(); });
}

}  // namespace zorvan
