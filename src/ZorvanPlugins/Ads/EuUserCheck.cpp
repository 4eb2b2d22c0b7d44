/*
 * Asks the platform's region service whether the player is in the EU, and counts a failed check as
 * yes.
 */
#include "ZorvanPlugins/Ads/EuUserCheck.h"

#include "Engine/Core/Log.h"
#include "Platform/Services/RegionCheck.h"
#include "Platform/Services/Services.h"

namespace zorvan {

bool EuUserCheck::isEuUser() {
    Log::Info("Checking User In Android");
    const Result<bool> answer = platform::services.region->isEU();
    return !answer || *answer;
}

}  // namespace zorvan
