/*
 * Shows toasts from a small set of configured pools and checks how long they stay, how pools grow
 * and how long texts are broken into lines. StartToasts has to run before a toast can appear;
 * after that ShowToast takes an instance from the pool of its alias, and Instance reads the same
 * pool to inspect it. The last test needs no scene and covers only the naming of aliases.
 */
#include "Engine/Core/Strings.h"
#include "Engine/UI/Text.h"
#include "Screens/Toasts/ToastStrip.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/Toasts/Toast.h"
#include "ZorvanPlugins/Toasts/ToastObject.h"
#include "ZorvanPlugins/Toasts/ToastSettings.h"

namespace zorvan {
namespace {

class ToastTest : public EngineTest {
protected:
    static void StartToasts() {
        const Template strip("Strip", BuildToastStrip);
        // "Missing" has no prefab and "Bare" builds an empty object, so neither gets a pool.
        // "Many" differs from "Default" in not being unique, which lets several of its toasts show
        // together.
        Toast::Initialize(std::make_shared<ToastSettings>(ToastSettings{{
            {.Alias = "Default", .Prefab = strip, .Unique = true},
            {.Alias = "Missing"},
            {.Alias = "Bare", .Prefab = Template("Bare", [](SceneObject&) {})},
            {.Alias = "Many", .Prefab = strip},
        }}));
    }

    // Dereferences the pool, so it is only for an alias that has one.
    static ToastObject& Instance(const std::string& alias = "Default", int index = 0) {
        return *Toast::GetConfigPool(alias)->at(index);
    }

    static std::vector<std::string> LinesOf(const std::string& text) {
        Toast::ShowToast(text);
        return Split(Instance().MainText->GetText(), '\n');
    }
};

TEST_F(ToastTest, AUniqueToastIsRenewedAndHidesOnRealTime) {
    StartToasts();
    // With game time stopped, the toast can only disappear if it counts real time.
    Time::scale = 0;
    int finished = 0;
    Instance().OnFinished = {Nobody, [&] { ++finished; }};
    Toast::ShowToast("One");
    Step(3.1);
    ASSERT_TRUE(Instance().InUse()) << "it is on its way out";
    // Showing again during the way out restarts the full duration, so the toast is still there 2.9
    // s later.
    Toast::ShowToast("Two");
    Step(2.9);
    EXPECT_TRUE(Instance().InUse());
    EXPECT_EQ(Instance().MainText->GetText(), "Two");
    Step(0.5);
    EXPECT_FALSE(Instance().InUse());

    // A duration of 0 means no automatic hiding; the toast waits for a tap.
    Instance().MaxDuration = 0;
    Toast::ShowToast("Tap me");
    Step(5);
    ASSERT_TRUE(Instance().InUse());
    Tap(Instance().MainText->Object());
    Step(0.3);
    EXPECT_FALSE(Instance().InUse());
    EXPECT_EQ(finished, 1);
}

TEST_F(ToastTest, OtherPoolsGrowAndFaultyEntriesShowNothing) {
    Toast::ShowToast("Too early");
    EXPECT_THAT(LogLines("Dictionary is Empty!"), testing::SizeIs(1));
    StartToasts();
    for (const char* alias : {"Missing", "Bare", "Unknown"}) {
        Toast::ShowToast("Never", alias);
        EXPECT_EQ(Toast::GetConfigPool(alias), nullptr);
    }
    for (const char* text : {"a", "b", "c"}) Toast::ShowToast(text, "Many");
    // Free instances are taken from the back: "a" gets index 1 and "b" index 0. The third toast
    // finds both busy, so the pool grows. The number in a name is not the index.
    EXPECT_EQ(Instance("Many", 1).MainText->GetText(), "a");
    EXPECT_EQ(Instance("Many", 0).MainText->GetText(), "b");
    EXPECT_EQ(Instance("Many", 2).Object().Name(), "Many_Toast_4");
}

TEST_F(ToastTest, LongTextsBreakAtSpacesOrElseBeforeTheOverflowingCharacter) {
    StartToasts();
    const std::string word(14, 'm');
    EXPECT_THAT(LinesOf("a " + word + " " + word), testing::ElementsAre("a " + word, word));

    // A repeat count works for one byte only, hence the detour over dots for a character of
    // several bytes.
    const std::string unbroken = ReplaceAll(std::string(50, '.'), ".", "猫");
    std::string joined;
    for (const std::string& line : LinesOf("a " + unbroken)) {
        EXPECT_LE(Instance().MainText->MeasureWidth(line), Instance().RealScreenWidth());
        joined += line;
    }
    // Only the space at the break is dropped; no character is lost or cut in two.
    EXPECT_EQ(joined, "a" + unbroken);
    EXPECT_THAT(LinesOf(unbroken), testing::SizeIs(3));

    Instance().OldCalculations = true;
    const std::string wide(40, 'm');
    // The old way breaks only at spaces, so a word that is too wide stays whole, and the space
    // moves to the start of the next line.
    EXPECT_THAT(LinesOf(wide + " a b " + wide + " c"), testing::ElementsAre(wide, " a b", " " + wide, " c"));
}

TEST_F(ToastTest, OneWithoutAnAnimatorOrALayoutShowsAndClosesAtOnce) {
    StartToasts();
    Instance().animator = nullptr;
    Instance().HorizontalLayout = nullptr;
    EXPECT_THAT(LinesOf("Plain"), testing::ElementsAre("Plain"));
    EXPECT_THAT(LinesOf("Again"), testing::ElementsAre("Again"));
    // No step follows, so without an animator closing must take effect within the call.
    Instance().Skip();
    EXPECT_FALSE(Instance().InUse());
}

TEST(ToastSettings, AliasesAreMadeDistinct) {
    ToastSettings settings{{{"A"}, {"A"}, {"Default"}, {"A"}}};
    settings.CheckDoubleNames_Prefabs();
    // The first holder keeps its alias and later ones get the next free number. "Default" is
    // replaced when another entry claims it.
    EXPECT_THAT(settings.GetAllPrefabAlias(), testing::ElementsAre("A", "A1", "CannotBeDefault", "A2"));
    EXPECT_EQ(settings.CheckPrefabName(1, "A"), "A2");
    EXPECT_EQ(settings.CheckPrefabName(1, "B"), "B");
}

}  // namespace
}  // namespace zorvan
