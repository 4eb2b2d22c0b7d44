#pragma once

#include <string_view>

namespace zorvan::platform {

/// Tells the four mediated ad networks what the player answered, each in the form that it takes.
class AdConsent {
public:
    virtual ~AdConsent() = default;

    virtual void SetFirstNetworkConsent(bool consent) = 0;
    virtual void SetSecondNetworkMetadata(bool gdprConsent) = 0;
    /// The third network takes an answer only after this.
    virtual void InitializeThirdNetwork() = 0;
    virtual void SetThirdNetworkConsent(bool consent) = 0;
    virtual void SetFourthNetworkOptions(bool gdprRequired, std::string_view consentString) = 0;
};

}  // namespace zorvan::platform
