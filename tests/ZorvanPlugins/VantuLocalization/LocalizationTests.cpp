/*
 * Checks translation from the reading of CSV tables up to the widgets that show the texts. The
 * fixture writes a template table and a child table; starting Localization merges them, with child
 * rows taking the place of template rows of the same key, and selects a language. Texts, pictures
 * and underlines then follow each language change. Several tests act before the start on purpose,
 * because an early request begins a load of its own. The last test runs the whole game twice to
 * see which language is saved.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Platform/Device.h"
#include "Support/EngineTest.h"
#include "Support/GameTest.h"
#include "ZorvanPlugins/VantuLocalization/LoadCSVLoader.h"
#include "ZorvanPlugins/VantuLocalization/LocalizableString.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationImageSwitcher.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationPrefs.h"
#include "ZorvanPlugins/VantuLocalization/Underline.h"

namespace zorvan {
namespace {

using enum Language;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LocalizationTest : public EngineTest {
protected:
    // The gaps are deliberate: <BOTH> has an empty ES cell, <SUM> has only its EN cell, FR exists
    // only in the template, and DE and TR only in the child.
    LocalizationTest() {
        WriteAsset("Texts/Localization_Template.csv", "KEY,EN,ES,FR\n<YES>,Yes,Sí,Oui\n<BOTH>,Base,Base,Base\n");
        WriteAsset(
            "Texts/Localization_Child.csv",
            "KEY,EN,ES,DE,TR\n<BOTH>,Child,,Kind,bir\n<SUM>,#1# + #1# = #2#\n<TERMS>,Terms of\\nuse,Condiciones\n");
    }

    // The false marks an existing profile, so the language given here is used and not that of the
    // device.
    static void StartIn(Language language) { Localization::Initialize(nullptr, language, false, {}); }
    static SceneObject& NewLabel() {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& label = canvas.AddChild("Label");
        label.rect.SetSize({800, 300});
        return label;
    }
};

// Columns are matched by code or by name, ignoring case, and an unknown one is skipped without
// shifting the cells after it. Of two columns for one language the first counts. In cases four to
// six a missing or empty cell shows the text to its left: "yes" from EN, then "oui" from FR, and
// nothing where ES comes first. The last case has a repeated key, whose later row wins, a
// semicolon that turns into a comma and a written \n that turns into a line break.
TEST(LocalizationTable, EachTextComesFromItsOwnColumnOrItsFallback) {
    const struct {
        const char* csv;
        Language language;
        const char* text;
    } cases[] = {
        {"KEY,EN,Klingon,ES\n<K>,yes,HIja,sí", Spanish, "sí"},
        {"KEY,EN,es,English,Hugarian\n<K>,yes,sí,aye,igen", Hungarian, "igen"},
        {"KEY,EN,English\n<K>,yes,aye", English, "yes"},
        {"KEY,FR,EN,ES\n<K>,oui,yes", Spanish, "yes"},
        {"KEY,FR,ES,EN\n<K>,oui,,yes", Spanish, "oui"},
        {"KEY,ES,EN\n<K>,,yes", Spanish, ""},
        {"KEY,EN\r\n\r\n<K>,first\r\n<K>,well; last\\none\r\n", English, "well, last\none"},
    };
    for (const auto& [csv, language, text] : cases) {
        EXPECT_EQ(LoadCSVLoader::CalculateDictAndLanguages(csv).Find("<K>")->Item(language), text) << csv;
    }
    EXPECT_THAT(LoadCSVLoader::CalculateDictAndLanguages("").Keys(), IsEmpty());
    EXPECT_THAT(Localization::ToLanguage(), SizeIs(146));
}

TEST_F(LocalizationTest, ChildRowsWinAndLookupsFallBack) {
    StartIn(Spanish);
    EXPECT_THAT(Localization::GetAllKeys(), ElementsAre("<BOTH>", "<SUM>", "<TERMS>", "<YES>"));
    // The child's columns come first and the template's extra FR follows.
    EXPECT_THAT(Localization::GetAllLanguages(), ElementsAre("EN", "ES", "DE", "TR", "FR"));
    EXPECT_EQ(Localization::Translate("<YES>"), "Sí");
    EXPECT_EQ(Localization::Translate("<YES>", German), "Yes");
    // The child's row replaces the template's row as a whole. It has no French cell, so the result
    // is its English text and not the template's "Base".
    EXPECT_EQ(Localization::Translate("<BOTH>", French), "Child");
    // Spanish has no cell for this key and falls back to English. Each argument fills only the
    // first occurrence of its mark, so the second #1# stays.
    EXPECT_EQ(Localization::Translate("<SUM>", {"1", "2"}), "1 + #1# = 2");
    EXPECT_EQ(Localization::Translate("<NONE>"), "[er2]");
    EXPECT_EQ(LocalizableString("<YES>").GetString(), "Sí");
    // Only a string that is a key as a whole is translated, not a key inside a longer text.
    EXPECT_EQ(LocalizableString("Say <YES>").GetString(), "Say <YES>");
    // The comparison ignores case, for accented letters too.
    EXPECT_EQ(Localization::CompareToAllLanguages("<YES>", "SÍ"), Spanish);
}

TEST_F(LocalizationTest, TheEmptyKeyIsNoKeyEvenWhereCarriageReturnsLeftARowForIt) {
    // With CRLF line ends the blank line is not quite empty and can leave a row behind. Looking up
    // the empty key must still give the result of an unknown key.
    WriteAsset("Texts/Localization_Child.csv", "KEY,EN\r\n<NO>,No\r\n\r\n");
    StartIn(English);
    EXPECT_EQ(Localization::Translate(""), "[er2]");
    EXPECT_EQ(Localization::Translate("<NO>"), "No");
}

TEST_F(LocalizationTest, ANewProfileGetsTheDeviceLanguageWhenTheChildTableHasIt) {
    // French is in the template only, and that is not enough: the device language must be a column
    // of the child table. "C" names no language, so it ends in English as well.
    const std::pair<const char*, Language> cases[] = {{"de_AT", German}, {"fr_FR", English}, {"C", English}};
    for (const auto& [locale, expected] : cases) {
        platform::device.facts.locale = locale;
        Language stored = Unknown;
        // The true marks a new profile, so the Spanish passed along is ignored and the callback
        // receives the language to store.
        Localization::Initialize(nullptr, Spanish, true, {Nobody, [&](Language language) { stored = language; }});
        EXPECT_EQ(stored, expected) << locale;
        EXPECT_EQ(Localization::SelectedLanguage(), expected) << locale;
    }
    platform::device.facts.locale = "zh_CN";
    EXPECT_EQ(Localization::DeviceLanguage(), ChineseSimplified);
}

TEST_F(LocalizationTest, OnlyRealChangesAreRaisedAndAStrayValueMeansEnglish) {
    StartIn(Spanish);
    std::vector<Language> raised;
    Localization::OnLanguageChange.Add(Nobody, [&](Language language) { raised.push_back(language); });
    // "SPA" is the language already selected, so no event is raised. The restart with 77 does
    // raise one, since it moves from German to English.
    Localization::ChangeLanguage("SPA");
    Localization::ChangeLanguage("German");
    StartIn(static_cast<Language>(77));
    EXPECT_THAT(raised, ElementsAre(German, English));
}

TEST_F(LocalizationTest, AnEarlyRequestLoadsTheTablesByItself) {
    // Before the tables are there the key itself comes back, and the request sets off the load
    // that the next frames complete.
    EXPECT_EQ(Localization::TranslateNoError("<YES>"), "<YES>");
    Frames(3);
    EXPECT_TRUE(Localization::Initilized);
    EXPECT_EQ(Localization::TranslateNoError("<YES>"), "Yes");
    // The helper object that did the loading removes itself afterwards.
    EXPECT_EQ(Scenes::Find<LoadCSVLoader>(), nullptr);
}

TEST_F(LocalizationTest, TheModulesStartCancelsAnEarlyLoad) {
    WriteAsset("Texts/Other.csv", "KEY,ES\n<YES>,Vale\n<ONLY_SPANISH>,Hola");
    // This question starts an early load of the default tables. The start below must cancel it, or
    // three frames later "Sí" would replace "Vale".
    EXPECT_FALSE(Localization::KeyExists("<YES>"));
    const auto prefs = std::make_shared<LocalizationPrefs>(LocalizationPrefs{.LocalizationCSV_Child = "Other"});
    Localization::Initialize(prefs, Spanish, false, {});
    Frames(3);
    EXPECT_EQ(Localization::Translate("<YES>"), "Vale");
    // [er1] stands for a known key without a text for the language or its fallback, while [er2]
    // stands for an unknown key.
    EXPECT_EQ(Localization::Translate("<ONLY_SPANISH>", German), "[er1]");
    EXPECT_EQ(Scenes::Find<LoadCSVLoader>(), nullptr);
}

TEST_F(LocalizationTest, TextsWaitForTheTablesAndFollowTheLanguageWhileEnabled) {
    // This text is destroyed while it waits for the tables, so the start must not reach for it any
    // more.
    NewLabel().Add<LocalizationText>("<YES>").Object().Destroy();
    auto& text = NewLabel().Add<LocalizationText>("<BOTH>");
    Frames();
    StartIn(English);
    EXPECT_EQ(text.GetText(), "Child");
    Localization::ChangeLanguage(German);
    EXPECT_EQ(text.GetText(), "Kind");

    // A disabled text ignores the change and catches up when enabled. Capitals follow Turkish
    // rules, where "i" becomes a dotted "İ".
    text.SetEnabled(false);
    text.ForceAllCaps = true;
    Localization::ChangeLanguage(Turkish);
    EXPECT_EQ(text.GetText(), "Kind");
    text.SetEnabled(true);
    EXPECT_EQ(text.GetText(), "BİR");

    text.Key = "<NONE>";
    // A missing key logs an error and leaves the shown text alone.
    text.Translate();
    EXPECT_EQ(text.GetText(), "BİR");
    EXPECT_THAT(LoggedErrors(), ElementsAre(testing::HasSubstr("Key not found: <NONE>")));
}

TEST_F(LocalizationTest, FontsAndPicturesFallBackInOrder) {
    const auto prefs = std::make_shared<LocalizationPrefs>(
        LocalizationPrefs{.DefaultFont = "Plain",
                          .FontFormats = {{"default", {{French, "First"}, {English, "Latin"}, {Japanese, "Kana"}}},
                                          {"title", {{English, "Latin"}, {Unknown, "Any"}}},
                                          {"odd", {{French, "First"}}}}});
    // A font is sought by the exact language, then the Unknown entry, then English, then the first
    // entry of the format, and at last DefaultFont. German has no entry here, so the four formats
    // show the four fallbacks in turn.
    Localization::Initialize(prefs, Japanese, false, {});
    EXPECT_EQ(Localization::Get_Font(German, "default"), "Latin");
    EXPECT_EQ(Localization::Get_Font(German, "title"), "Any");
    EXPECT_EQ(Localization::Get_Font(German, "odd"), "First");
    EXPECT_EQ(Localization::Get_Font(German, "none"), "Plain");

    // A text that is no key is shown unchanged but still gets the font of its language.
    const auto& number = NewLabel().Add<LocalizationText>("12");
    EXPECT_EQ(number.Style().font, "Kana");
    EXPECT_EQ(number.GetText(), "12");

    Image& image = NewLabel().Add<Image>();
    auto& switcher = image.Object().Add<LocalizationImageSwitcher>();
    // The German entry has no picture and so counts as missing. English is used although French
    // stands first in the list.
    switcher.Images = {{French, "Icons/coin"}, {German, {}}, {English, "Icons/star"}};
    Localization::ChangeLanguage(German);
    EXPECT_EQ(image.GetSprite().Name(), "Icons/star");
    Localization::ChangeLanguage(French);
    EXPECT_EQ(image.GetSprite().Name(), "Icons/coin");
}

TEST_F(LocalizationTest, EveryLineHasItsUnderline) {
    StartIn(English);
    SceneObject& label = NewLabel();
    auto& text = label.Add<LocalizationText>("<TERMS>");
    label.Add<Underline>();
    Frames(2);
    ASSERT_EQ(label.ChildCount(), 2);
    const Rect &upper = label.FindChild("Underline0")->rect, &lower = label.FindChild("Underline1")->rect;
    // The line break in the English text gives two lines, each with a bar as wide as its own
    // words, within 3 units.
    EXPECT_NEAR(upper.Size().x, text.MeasureWidth("Terms of"), 3);
    EXPECT_NEAR(lower.Size().x, text.MeasureWidth("use"), 3);
    EXPECT_GT(upper.LocalPosition().y, lower.LocalPosition().y);

    Localization::ChangeLanguage(Spanish);
    Frames(2);
    // The Spanish text has one line, so the spare bar from before must go.
    EXPECT_EQ(label.ChildCount(), 1);
}

TEST_F(LocalizationTest, ToolsSeeRowsNamesAndAlphabets) {
    StartIn(Russian);
    const auto [codes, texts] = Localization::GetRawKeyValue("<YES>").value();
    // The raw row shows only the columns its own table had, without the DE and TR of the child.
    EXPECT_THAT(codes, ElementsAre("EN", "ES", "FR"));
    EXPECT_THAT(texts, ElementsAre("Yes", "Sí", "Oui"));
    EXPECT_THAT(Localization::GetAllKeysAs("<s"), ElementsAre("<SUM>"));
    // The false makes the search for the beginning of a key respect case.
    EXPECT_THAT(Localization::GetAllKeysAs("<s", false), IsEmpty());
    EXPECT_TRUE(Localization::AreTheseSameLanguageStrings("GER", "German"));
    // Two unknown names are not taken for the same language.
    EXPECT_FALSE(Localization::AreTheseSameLanguageStrings("Elvish", "Klingon"));

    std::set<std::string> letters;
    // If letters are drawn evenly, 1000 draws miss one of the 33 with a chance of about one in a
    // trillion. "Ё" is worth a check of its own because Unicode keeps it apart from the other
    // Russian capitals.
    for (int draw = 0; draw < 1000; ++draw) letters.insert(Localization::GetRandomCharacter());
    EXPECT_THAT(letters, testing::AllOf(SizeIs(33), testing::Contains("Ё")));
}

TEST_F(LocalizationTest, OnlyADeveloperReloadsTheTablesAndListsTheLanguages) {
    StartIn(English);
    WriteAsset("Texts/Localization_Child.csv", "KEY,EN\n<YES>,Aye");
    // The order matters: false comes first because the run with true changes the table and leaves
    // the file behind.
    for (const bool developer : {false, true}) {
        platform::device.facts.developer = developer;
        Localization::ReloadCSV();
        Localization::printAllLanguages();
        EXPECT_EQ(Localization::Translate("<YES>"), developer ? "Aye" : "Yes");
        EXPECT_EQ(std::filesystem::exists(DataFolder() / "Langs.txt"), developer);
    }
}

TEST_F(LocalizationTest, WidgetsThatLackTheirPartsAreLeftAsTheyAre) {
    StartIn(English);
    SceneObject& label = NewLabel();
    // The underline has no text beside it, the switcher has no image, and the other label's text
    // has no key. None of them may add a child or throw during a frame.
    label.Add<Underline>();
    label.Add<LocalizationImageSwitcher>().Images = {{French, "Icons/coin"}};
    SceneObject& empty = NewLabel();
    empty.Add<LocalizationText>();
    empty.Add<Underline>();
    Localization::ChangeLanguage(French);
    Frames(2);
    EXPECT_EQ(label.ChildCount() + empty.ChildCount(), 0);
    EXPECT_THAT(LogLines("Exception in"), IsEmpty());
}

using LocalizationModule = GameTest;

TEST_F(LocalizationModule, TheFirstStartSavesTheDevicesLanguageAndLaterOnesKeepIt) {
    // The second start has a German locale but finds the save of the first, so the number stored
    // under the Japanese locale must still be there.
    for (const char* locale : {"ja_JP.UTF-8", "de_DE.UTF-8"}) {
        setenv("LC_ALL", locale, 1);
        StartProcess();
        WaitForScene("Menu");
        Quit();
        EXPECT_THAT(ReadSave()["Settings"].dump(), testing::HasSubstr("ChosenLanguage\":22")) << locale;
    }
}

}  // namespace
}  // namespace zorvan
