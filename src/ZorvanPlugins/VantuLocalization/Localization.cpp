/*
 * Sets up the shared instance and switches its language. Initialize reads preferences and tables
 * at once, whereas the first use without it builds an instance that a temporary loader component
 * fills through callbacks. During such a load the preferences and the table can be null, so code
 * that may run then checks them first. The selected language lives in the preferences, and
 * listeners hear of it only when it changes.
 */
#include "ZorvanPlugins/VantuLocalization/Localization.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Platform/Device.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/VantuLocalization/LoadCSVLoader.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationPrefs.h"

namespace zorvan {

std::unique_ptr<Localization> Localization::local_;

void Localization::Initialize(std::shared_ptr<LocalizationPrefs> prefs, Language ChosenLanguage, bool isNewProfile,
                              const ChangeLanguageEvent& ChangeLanguageTo) {
    // Cleared before the tables are read, so that the early return for a missing table leaves it
    // false.
    Initilized = false;
    // A load on demand that is still under way answers to the old instance, and so to nobody.
    DestroyLoader();
    // The old instance lets go of its table here, so a pointer from GetDictionary must not be kept
    // across this call.
    local_ = std::make_unique<Localization>();
    local_->SetPreferences(prefs ? prefs : Assets::Load<LocalizationPrefs>(LocalizationPrefs::prefsPathFromResources));
    local_->ReadTables();
    if (!local_->dict_) return;

    Initilized = true;
    if (isNewProfile) {
        // Needs the tables, because IsLanguagePresent looks into their first row.
        const bool useDevice = myPreferences()->useSystemDefault && IsLanguagePresent(DeviceLanguage());
        // This is the class constant, not the preferences' field of the same name, which serves
        // fonts.
        ChosenLanguage = useDevice ? DeviceLanguage() : defaultLanguage;
        ChangeLanguageTo(ChosenLanguage);
    }
    // If the preferences already hold this language, OnLanguageChange stays silent, but
    // AfterInitialize is still raised.
    ChangeLanguage(ChosenLanguage);
    AfterInitialize.RaiseOnce();
}

void Localization::SetPreferences(std::shared_ptr<LocalizationPrefs> prefs) {
    preferences_ = prefs ? std::move(prefs) : std::make_shared<LocalizationPrefs>();
}

void Localization::ReadTables() {
    const auto nameOr = [](const std::string& name, const char* usual) { return name.empty() ? usual : name; };
    // Preferences must be set before this. The lambda returns strings by value, and they live
    // until ReadCSV, which takes views of them, has returned.
    dict_ = LoadCSVLoader::ReadCSV(nameOr(preferences_->LocalizationCSV, LocalizationPrefs::TemplateTable),
                                   nameOr(preferences_->LocalizationCSV_Child, LocalizationPrefs::ChildTable));
}

Localization& Localization::local() {
    if (!local_) {
        Initilized = false;
        local_ = std::make_unique<Localization>();
        local_->LoadOnDemand();
    }
    return *local_;
}

void Localization::LoadOnDemand() {
    SceneObject& object = SceneObject::Create("_LocLoader");
    object.KeepAcrossScenes();
    loader_ = object.Add<LoadCSVLoader>();
    loader_->LoadPrefs(LocalizationPrefs::prefsPathFromResources, {this, &Localization::SetPreferences});
    // Uses the usual table names, since the preferences that could name others are themselves only
    // being requested.
    loader_->LoadCSV(LocalizationPrefs::TemplateTable, LocalizationPrefs::ChildTable,
                     {this, &Localization::OnTablesLoaded});
}

void Localization::OnTablesLoaded(std::shared_ptr<const LocalizationTable> table) {
    dict_ = std::move(table);
    DestroyLoader();
    Initilized = true;
    AfterInitialize.RaiseOnce();
}

void Localization::DestroyLoader() {
    // The handle is emptied before the object is destroyed, so a repeated call finds null and does
    // nothing.
    if (const Handle<LoadCSVLoader> loader = std::exchange(loader_, nullptr)) loader->Object().Destroy();
}

LocalizationPrefs* Localization::myPreferences() {
    return local().preferences_.get();
}

Language Localization::SelectedLanguage() {
    if (myPreferences()) return myPreferences()->selectedLanguage;
    Language language = Language::Unknown;
    // The callback writes into `language` by reference. If it stays Unknown, text lookups end up
    // at English.
    TestLanguage(language);
    return language;
}

void Localization::ChangeLanguage(Language language) {
    if (!IsEnumerator(language)) language = defaultLanguage;
    Trace::Log("LOC: Cambiando Lenguaje a " + LanguageToString(language));
    // The choice is kept on the shared asset, so it cannot wait for a load on demand.
    if (!myPreferences())
        local().SetPreferences(Assets::Load<LocalizationPrefs>(LocalizationPrefs::prefsPathFromResources));
    // The new value is stored before the events are raised, so a listener that asks
    // SelectedLanguage already gets it. Going from English to Spanish raises Spanish; choosing
    // Spanish again returns here.
    if (std::exchange(myPreferences()->selectedLanguage, language) == language) return;
    OnLanguageChange.Raise(language);
    if (platform::device.facts.developer) OnLanguageChange_Editor.Raise(language);
}

void Localization::ReloadCSV() {
    // ReadTables dereferences the preferences, hence the check. No language event follows, so
    // listeners are not told of the new texts.
    if (platform::device.facts.developer && myPreferences()) local().ReadTables();
}

void Localization::printAllLanguages() {
    if (!platform::device.facts.developer) return;
    std::string names;
    for (const Language language : EnumValues<Language>()) names += LanguageToString(language) + "\r\n";
    const Result<> written = platform::device.files->Write(platform::device.facts.dataFolder / "Langs.txt", names);
    if (!written) Trace::LogError("LOC: " + written.Reason());
}

}  // namespace zorvan
