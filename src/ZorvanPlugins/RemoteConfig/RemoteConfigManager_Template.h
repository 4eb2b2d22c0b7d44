#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Platform/Services/RemoteValues.h"

namespace zorvan {

class RemoteConfig_Profile;
struct RemoteConfigModel;
struct RemoteConfigSettings;

/// Where a value that was read came from.
enum class RCValueSource_ex { StaticValue, RemoteValue, DefaultValue, Error };

/// Fetches the tuning values once at start, and decides which models hold: the fetched ones, unless they are meant for
/// a newer app, and then those of an earlier run or the shipped defaults.
class RemoteConfigManager_Template : public Component {
public:
    using Defaults = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

    static constexpr auto prefsPathFromResources = "RemoteConfigSettings";

    /// The models in force; null until the module is ready.
    static inline std::shared_ptr<RemoteConfig_Profile> Profile_RCSettings;
    static inline std::shared_ptr<RemoteConfigSettings> mySettings;
    /// A fetch has been started; it has succeeded.
    static inline bool tried = false, isRemoteConfigInitialized = false;
    /// Raised when a successful fetch has been applied.
    static inline Event<> OnUpdated;

    /// `callback` runs once there are models, whatever becomes of the network.
    virtual void Initialize(std::shared_ptr<RemoteConfigSettings> so, int AppProfileVersion, bool ForceNewProfile,
                            Action callback);
    void OnDisable() override;
    virtual Defaults GetDefaults(const RemoteConfigSettings& settings) const;
    /// Null for an unknown key or a malformed text.
    virtual std::unique_ptr<RemoteConfigModel> Deserialize_RCModel(const std::string& key,
                                                                   const std::string& value) const = 0;
    bool SetSetting(const RemoteConfigModel& model);

    static bool KeyExists(const std::string& key);
    static std::vector<std::string> GetAllKeys();
    static platform::RemoteValue GetValue(const std::string& key);

    /// Reads a bool, an integer of 32 or 64 bits, a double, a string or a vector of bytes. A failure is logged and
    /// gives the type's default value.
    template <class T>
    static T GetValue(const std::string& key, RCValueSource_ex& source) {
        T value{};
        if constexpr (std::is_constructible_v<Target, T*>) {
            source = Read(key, &value);
        } else {
            source = Read(key, &typeid(T));
        }
        return value;
    }
    template <class T>
    static T GetValue(const std::string& key) {
        RCValueSource_ex ignored;
        return GetValue<T>(key, ignored);
    }

    /// Where a typed read puts its value, or the type that it cannot read.
    using Target = std::variant<bool*, int*, std::int64_t*, double*, std::string*, std::vector<std::uint8_t>*,
                                const std::type_info*>;

private:
    using Models = std::vector<std::unique_ptr<RemoteConfigModel>>;

    static RCValueSource_ex Read(const std::string& key, Target target);

    void OnCloudChecked();
    Routine Fetch();
    void LoadRecord();
    void ApplyModels();
    /// The models of the shipped texts, or of the service's. One that is malformed is replaced by the shipped one, or
    /// left out when an earlier run stored one.
    Models Get_RC_InitialSettings(RCValueSource_ex from) const;
    void ApplyAndSave(const Models& models);

    /// The module's ready callback, which runs once.
    Action firstInitCallback;
    int Profile_VersionCode = 0;
    bool forceNewProfile_ = false;
};

}  // namespace zorvan
