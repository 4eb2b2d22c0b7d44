/*
 * Records completed tutorials and lists the saved fields that every game's profile shares. One
 * list serves both reading and writing, so the names are the file format, and renaming one leaves
 * its stored value unread.
 */
#include "ZorvanPlugins/GameFlow/Records/Profile_Template.h"

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/Records/StoredValues.h"

namespace zorvan {

bool Profile_Template::IsTutorialCompleted(std::string_view alias) const {
    return std::ranges::find(TutorialsCompleted, alias) != TutorialsCompleted.end();
}

bool Profile_Template::CompleteTutorial(std::string alias) {
    // This check keeps each alias in the list once, provided that additions go through here.
    if (IsTutorialCompleted(alias)) {
        Trace::Log("This tutorial was already completed");
        return false;
    }
    TutorialsCompleted.push_back(std::move(alias));
    return true;
}

void Profile_Template::Fields(JsonFields& field) {
    Data::Fields(field);
    field("UpdateBD", UpdateBD);
    field("VersionCode", VersionCode);
    field("NewProfile", NewProfile);
    field("ProfileName", ProfileName);
    field("Settings", Settings);
    field("_LevelHistory", LevelHistory);
    field("CookiesSeen", CookiesSeen);
    field("Currency", Currency);
    // A stored number outside the enumeration reads as `NoAnswer`, not as consent or refusal.
    EnumField(field, "GDPRAnswer", GDPRAnswer);
    field("RatePopUpSeen", RatePopUpSeen);
    field("_UnlockTileAnimation", UnlockTileAnimation);
    field("_GameBeated", storedGameBeated_);
    field("_TutorialsCompleted", TutorialsCompleted);
    field("_AnalyticsCount", AnalyticsCount);
}

}  // namespace zorvan
