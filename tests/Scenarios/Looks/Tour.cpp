/*
 * Sets up a player, starts the game and, at each stop, shows the same screen in one language after
 * another, reporting its flaws and saving a picture if asked. Environment variables choose the
 * pictures, their languages and further start options.
 */
#include "Scenarios/Looks/Tour.h"

#include <numeric>

#include <nlohmann/json.hpp>

#include "Engine/Core/Strings.h"
#include "Platform/Desktop/System/Environment.h"
#include "Scenarios/Looks/Flaws.h"
#include "Scenarios/Looks/WrittenText.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

/// Where the picture of a stop goes, when one is wanted.
std::optional<Path> PicturePath(const std::string& stop, const std::string& language) {
    const std::string folder = platform::EnvironmentVariable("TOUR_PICTURES");
    const std::string listed = platform::EnvironmentVariable("TOUR_LANGUAGES");
    // An unset list means English alone, "EN DE" means those two, and "all" takes any language;
    // without a folder there are no pictures.
    const bool wanted = listed == "all" || std::ranges::count(Split(listed.empty() ? "EN" : listed, ' '), language) > 0;
    if (folder.empty() || !wanted) return std::nullopt;
    std::filesystem::create_directories(Path(folder) / language);
    return Path(folder) / language / (stop + ".png");
}

}  // namespace

void Tour::StorePlayer(int level, std::string_view patch) {
    // Level 18 gives wins of 1 to 17 and level 1 gives none; a level below 1 would ask for a
    // negative size.
    std::vector<int> wins(level - 1);
    std::iota(wins.begin(), wins.end(), 1);
    Json player = Json::parse(R"({"_TutorialsCompleted": ["HintTutorial"], "CookiesSeen": true, "RatePopUpSeen": true,
        "Settings": {"NoAdsConfig": false}, "Currency": {"_keys": ["Money", "Hint"], "_values": [1250, 3]}})");
    player.merge_patch(Json::parse(patch));
    StoreProfile(wins, player.dump());
}

void Tour::SetOut(Arguments arguments) {
    for (const std::string& option : Split(platform::EnvironmentVariable("TOUR_OPTIONS"), ' ')) {
        if (!option.empty()) arguments.push_back(option);
    }
    StartToProfile(arguments);
    // An ASSERT would return from this method only and let the test go on, so it throws.
    if (!StepUntil([] { return Localization::Initilized; })) throw std::runtime_error("the texts were not loaded");
}

void Tour::SetOutFromMenu(const Arguments& arguments) {
    SetOut(arguments);
    Arrive("Menu");
    Step(1.2);
}

void Tour::Press(std::string_view button, double seconds) {
    TapWhenReady(button);
    Step(seconds);
}

void Tour::Stop(const std::string& name, const std::function<void()>& showAgain) {
    // The texts must be traced to their keys before the first change of language, as they are
    // compared with the translations of the current one.
    const std::vector<WrittenText> written = WrittenText::OnScreen();
    std::vector<Language> languages = Localization::GetAllSystemLanguages();
    // The tour goes on in English, so that comes last.
    std::ranges::stable_partition(languages, [](Language language) { return language != Language::English; });
    for (const Language language : languages) {
        Localization::ChangeLanguage(language);
        for (const WrittenText& text : written) text.Rewrite();
        if (showAgain) showAgain();
        GetDriver().Frames(1);
        const std::string code = Localization::LanguageShortCodes(language).front();
        // ADD_FAILURE does not end the test, so one run can report the flaws of several languages.
        for (const std::string& flaw : FlawsOnScreen()) ADD_FAILURE() << name << " in " << code << ": " << flaw;
        if (const auto path = PicturePath(name, code)) Shot(*path);
    }
}

}  // namespace zorvan
