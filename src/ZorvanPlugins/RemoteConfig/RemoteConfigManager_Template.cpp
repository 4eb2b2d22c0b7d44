/*
 * Obtains the tuning models at start, puts them into the shared record, saves it and then runs the
 * ready callback. Initialize waits for the cloud check unless it has already passed or cannot
 * succeed, and OnCloudChecked then starts Fetch or falls back on the stored record and the shipped
 * texts. After a fetch, successful or not, ApplyModels compares the app's version with the remote
 * one to pick the source. Both paths load the record before they build models from it or write to
 * it.
 */
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager_Template.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"
#include "Platform/Services/Services.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigSettings.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

platform::RemoteValues::Texts AsTexts(const RemoteConfigManager_Template::Defaults& defaults) {
    platform::RemoteValues::Texts texts;
    for (const auto& [key, value] : defaults) {
        texts[key] = std::visit([](const auto& held) { return Format("{0}", held); }, value);
    }
    return texts;
}

/// The oldest app that the service's values are meant for.
int RemoteVersion() {
    constexpr auto Key = "LAST_APP_VERSION";
    if (RemoteConfigManager_Template::KeyExists(Key)) return RemoteConfigManager_Template::GetValue<int>(Key);
    Trace::LogError("RC: LAST_APP_VERSION DOES NOT EXIST! USING 1 AS APP VERSION! PLEASE SET A LAST_APP_VERSION");
    // With 1 as the fallback, an app of version 1 or higher does not count as older, while one of
    // version -1 does.
    return 1;
}

}  // namespace

void RemoteConfigManager_Template::Initialize(std::shared_ptr<RemoteConfigSettings> so, int AppProfileVersion,
                                              bool ForceNewProfile, Action callback) {
    mySettings = so ? std::move(so) : std::make_shared<RemoteConfigSettings>();
    Profile_VersionCode = AppProfileVersion;
    forceNewProfile_ = ForceNewProfile;
    firstInitCallback = std::move(callback);
    if (CloudServices_Template::DependenciesValid || !CloudServices_Template::CanBecomeReady()) return OnCloudChecked();
    CloudServices_Template::OnDependenciesChecked.Add(this, &RemoteConfigManager_Template::OnCloudChecked);
}

void RemoteConfigManager_Template::OnDisable() {
    CloudServices_Template::OnDependenciesChecked.RemoveAll(this);
}

void RemoteConfigManager_Template::OnCloudChecked() {
    CloudServices_Template::OnDependenciesChecked.RemoveAll(this);
    if (CloudServices_Template::DependenciesValid) {
        // The flag is static, so a repeated check does not start a second fetch.
        if (!std::exchange(tried, true)) Start(Fetch());
        return;
    }
    LoadRecord();
    // A record filled by an earlier run is kept as it is; the shipped texts only fill a new one.
    if (!Profile_RCSettings->UpdatedFirstTime) ApplyAndSave(Get_RC_InitialSettings(RCValueSource_ex::DefaultValue));
    firstInitCallback.RunOnce();
}

Routine RemoteConfigManager_Template::Fetch() {
    constexpr float CacheSeconds = 5, TimeoutSeconds = 5;
    platform::RemoteValues& service = *platform::services.remoteValues;
    service.SetDefaults(AsTexts(GetDefaults(*mySettings)));
    service.SetDeveloperMode(true);

    Task<> fetch;
    service.Fetch(CacheSeconds, fetch.Completer());
    // The wait is measured in real time and ends after five seconds at the latest, so a silent
    // network cannot hold back the ready callback.
    const double deadline = Time::Real() + TimeoutSeconds;
    while (!fetch.IsDone() && Time::Real() < deadline) co_await NextFrame();

    isRemoteConfigInitialized = fetch.IsDone() && fetch.Outcome();
    // Activation comes before ApplyModels, which reads the service's values.
    if (isRemoteConfigInitialized) service.Activate();
    ApplyModels();
    if (isRemoteConfigInitialized) Guarded("a listener of the remote values", [] { OnUpdated.Raise(); });
    firstInitCallback.RunOnce();
}

RemoteConfigManager_Template::Defaults RemoteConfigManager_Template::GetDefaults(
    const RemoteConfigSettings& settings) const {
    Defaults defaults;
    for (const auto& [key, value] : settings.DefaultsDictionary) {
        // The entry starts as an integer, and the next line replaces the value if its type is
        // String.
        defaults.emplace_back(key, value.IntValue);
        if (value.Type == RC_DefaultsValueTypes::String) defaults.back().second = value.StringValue;
    }
    return defaults;
}

void RemoteConfigManager_Template::LoadRecord() {
    Profile_RCSettings = std::make_shared<RemoteConfig_Profile>();
    // A forced new profile skips the load and keeps the blank record.
    if (!forceNewProfile_) Profile_RCSettings = Profile_RCSettings->Load();
}

void RemoteConfigManager_Template::ApplyModels() {
    const int remoteVersion = RemoteVersion();
    const bool appIsOlder = Profile_VersionCode < remoteVersion;
    LoadRecord();
    // With app version 12 and remote version 15, a filled record stays untouched and a blank one
    // gets the shipped texts. With app version 15 the service's texts are used.
    if (appIsOlder && Profile_RCSettings->UpdatedFirstTime) {
        return Log::Warning(
            Format("RC: App Version is {0}, but RC Version is {1}, NOT UPDATING!", Profile_VersionCode, remoteVersion));
    }
    ApplyAndSave(Get_RC_InitialSettings(appIsOlder ? RCValueSource_ex::DefaultValue : RCValueSource_ex::RemoteValue));
}

RemoteConfigManager_Template::Models RemoteConfigManager_Template::Get_RC_InitialSettings(RCValueSource_ex from) const {
    Models models;
    for (const auto& [key, value] : GetDefaults(*mySettings)) {
        const auto* shipped = std::get_if<std::string>(&value);
        // Integer defaults are not models. They only serve as defaults for the service.
        if (!shipped) continue;
        const bool remote = from == RCValueSource_ex::RemoteValue;
        auto model = Deserialize_RCModel(key, remote ? GetValue<std::string>(key) : *shipped);
        // A malformed remote text gives way to the shipped one only while the record is unfilled.
        // Later the model is left out, so that the stored one stays in force.
        if (!model && remote && !Profile_RCSettings->UpdatedFirstTime) model = Deserialize_RCModel(key, *shipped);
        if (model) models.push_back(std::move(model));
    }
    return models;
}

void RemoteConfigManager_Template::ApplyAndSave(const Models& models) {
    for (const auto& model : models) SetSetting(*model);
    // Set before saving, so that later runs know that the record holds models to fall back on.
    Profile_RCSettings->UpdatedFirstTime = true;
    Profile_RCSettings->Save();
}

bool RemoteConfigManager_Template::SetSetting(const RemoteConfigModel& model) {
    return Profile_RCSettings && Profile_RCSettings->SetSetting(model);
}

}  // namespace zorvan
