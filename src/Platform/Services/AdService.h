#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::platform {

class Ad;

/// What goes with every load.
struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// The size of a banner, in device-independent pixels.
struct AdSize {
    static constexpr int FullWidth = -1;
    static constexpr int AutomaticHeight = 0;

    int width = 0, height = 0;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdReward {
    std::string type;
    double amount = 0;
};

/// Something that happened to an ad. Only a rewarded video is `Started` and `Rewarded`, both before it is `Closed`.
struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApp };

    Kind kind = Kind::Loaded;
    /// Only to tell ads apart: it may be gone by now.
    const Ad* sender = nullptr;
    /// Why a load failed.
    std::string message{};
    AdReward reward{};
};

/// Called on a thread of the service's own, in the order things happened.
using AdListener = std::function<void(const AdEvent&)>;

/// One ad of the service. Destroying it takes it off the screen, and it reports nothing more.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void AddListener(AdListener listener) = 0;
    virtual void Show() = 0;
};

/// A strip over the game. It appears when it has loaded, unless it was hidden.
class BannerView : public Ad {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual void Hide() = 0;
};

/// A full-screen ad, good for one load and one show.
class InterstitialAd : public Ad {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
};

/// The app's one rewarded video, loaded anew for each show.
class RewardedVideo : public Ad {
public:
    virtual void Load(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
};

/// The link to one of the networks that the service mediates.
struct AdapterStatus {
    std::string name;
    bool ready = false;
};

/// The source of ads. Call it, and its ads, on the main thread.
class AdService {
public:
    using Started = std::function<void(const std::vector<AdapterStatus>&)>;

    virtual ~AdService() = default;

    /// What every unit id of this service starts with.
    virtual std::string_view UnitIdPrefix() const = 0;
    /// `started` is called on a thread of the service's own.
    virtual void Start(Started started) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual RewardedVideo& Rewarded() = 0;
};

}  // namespace zorvan::platform
