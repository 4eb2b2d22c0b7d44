/*
 * Handles a click on an offer: the share key opens sharing and informs the current profile, if
 * any, and every key is then raised as an event.
 */
#include "ZorvanPlugins/Rewards/ShareOffer.h"

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Sharing/Share.h"

namespace zorvan {

void ShareOffer::FakeButtonClicked(const std::string& productID) {
    if (productID == ShareKey) {
        Share::DoShareTEXT();
        if (Profile* player = GameFlow::CurrentProfile()) player->Shared(/*DoAnimate*/ false, {});
    }
    OnFakeButtonPressed.Raise(productID);
}

}  // namespace zorvan
