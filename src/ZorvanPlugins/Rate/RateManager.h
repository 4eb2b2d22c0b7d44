#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

class JsonFields;
class RateManager;

/// When to ask for a rating, and the presets to ask with.
struct RateSettings {
    /// The remote list takes their place as the module starts.
    std::vector<int> RateLevels;
    std::string PopUpPreset_first, PopUpPreset_second_Android, PopUpPreset_second_IOS;

    void Fields(JsonFields& field);
};

/// Asks for a rating at the start of certain levels, until the player agrees.
class RateManager_Template : public SingletonNonPersistant<RateManager> {
public:
    static constexpr auto prefsPathFromResources = "RateSettings";

    /// The first settings that it is given stay.
    virtual void Initialize(std::shared_ptr<RateSettings> asset);
    const RateSettings& settings() const { return *_settings; }

    virtual const std::vector<int>& LevelsToShowRatePopUp() const { return settings().RateLevels; }
    virtual std::string FirstPopUp_PresetAlias() const { return settings().PopUpPreset_first; }
    virtual std::string SecondPopUp_PresetAlias_Android() const { return settings().PopUpPreset_second_Android; }
    virtual std::string SecondPopUp_PresetAlias_IOS() const { return settings().PopUpPreset_second_IOS; }

    virtual bool RatePopUpOnThisLevel() const = 0;
    virtual void SetRatePopUpOnThisLevel(bool asked) = 0;
    virtual int CurrentLevelID() const = 0;
    virtual bool NewSession() const = 0;
    /// The player has agreed to rate.
    virtual bool RatePopUpSeen() const = 0;
    virtual void SetRatePopUpSeen(bool seen) = 0;

    /// Whether this level asks. With `ShowPopUp` it does ask, and `onRateCompleted` always runs: after the answer, or
    /// at once when there is no question.
    virtual bool CheckRatePopup(bool ShowPopUp, Action onRateCompleted);

private:
    void Ask(Action onRateCompleted);

    std::shared_ptr<RateSettings> RateSettings_Object;
    std::shared_ptr<RateSettings> _settings = std::make_shared<RateSettings>();
};

/// Keeps the flags of the rate request in the profile and the level session.
class RateManager : public RateManager_Template {
public:
    bool RatePopUpOnThisLevel() const override;
    void SetRatePopUpOnThisLevel(bool asked) override;
    int CurrentLevelID() const override;
    bool NewSession() const override;
    bool RatePopUpSeen() const override;
    void SetRatePopUpSeen(bool seen) override;
};

}  // namespace zorvan
