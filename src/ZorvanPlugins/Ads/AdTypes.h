#pragma once

#include <functional>

namespace zorvan {

enum class Ad_Type { Banner, Interstitial, Rewarded, Undefined };

/// The answer to a request to load. Only `Started` means that something happened.
enum class LoadAdResponse { NotInialziedError, NoAds, Loading, Loaded, Error, Started, Banner_AlreadyExists };

/// What a check has decided, and done.
enum class AdVideoBehaviourResponse { None, Preload, Show };

/// Answers whether ads are switched off for the player now.
using GetNoAds_Handler = std::function<bool()>;

}  // namespace zorvan
