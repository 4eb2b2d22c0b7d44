/*
 * Plays the consent question through whole process starts and reads the answers back from the
 * calls recorded for the consent and ads services. The first case carries one save across two
 * starts, so the refusal given in the first must still hold in the second. The last case needs no
 * game and judges locale and zone texts directly.
 */
#include <nlohmann/json.hpp>

#include "Platform/Desktop/Reporting/LocalRegion.h"
#include "Platform/Services/Services.h"
#include "Support/AdsTest.h"

namespace zorvan {

using ConsentTest = AdsTest;

TEST_F(ConsentTest, AnEuPlayerMustAnswerOnceAndARefusalReachesEveryNetworkAndRequest) {
    StartProcess({"--eu", "yes"});
    ASSERT_TRUE(StepUntil([&] { return CanTap("closeBtn"); }));
    Step(0.5);
    Back();
    Tap(Vec2{5, 5});
    Step(1);
    EXPECT_THAT(ServiceCalls("consent"), testing::IsEmpty());
    EXPECT_THAT(ServiceCalls("ads"), testing::IsEmpty());

    Tap("closeBtn");
    ASSERT_TRUE(StepUntil([&] { return !ServiceCalls("ads", "Load").empty(); }));
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_EQ(ReadSave()["GDPRAnswer"], 2) << "saved before the menu is reached";
    const auto calls = ServiceCalls("consent");
    ASSERT_EQ(calls.size(), 5u);
    for (const int told : {0, 1, 3}) EXPECT_EQ(calls[told]["consent"], false);
    EXPECT_EQ(calls[4]["gdprRequired"], true);
    EXPECT_EQ(calls[4]["consentString"], "0");

    // The answer is in the save by now, so this start gets no tap. The recorded calls span both
    // processes, which is why the second run shows as two Start calls and the loop below covers
    // the loads of both.
    StartProcess({"--eu", "yes"});
    ASSERT_TRUE(StepUntil([&] { return ServiceCalls("ads", "Start").size() == 2; }));
    Step(0.5);
    for (const Json& load : ServiceCalls("ads", "Load")) EXPECT_EQ(load["extras"]["npa"], "1");
}

TEST_F(ConsentTest, ElsewhereConsentIsTakenAsGiven) {
    StartAds();
    EXPECT_EQ(ServiceCalls("consent").at(4)["consentString"], "1");
    EXPECT_EQ(ServiceCalls("ads", "Load").at(0)["extras"], Json::object());
}

TEST_F(ConsentTest, APlayerWhoseRegionIsUnknownIsAsked) {
    setenv("LC_ALL", "C", 1);
    platform::LocalRegion region(std::nullopt);
    Start();
    platform::services.region = &region;
    EXPECT_TRUE(StepUntil([&] { return CanTap("closeBtn"); }));
}

TEST(LocalRegionTest, EitherTheLocaleOrTheZonePutsAPlayerInTheEu) {
    using platform::LocalRegion;
    EXPECT_TRUE(*LocalRegion::Judge("pt_PT", "UTC"));
    EXPECT_TRUE(*LocalRegion::Judge("en_US", "Europe/Berlin"));
    EXPECT_FALSE(*LocalRegion::Judge("pt_BR", "America/Sao_Paulo"));
    EXPECT_FALSE(*LocalRegion::Judge("", "Europe/London"));
    // No star here: the result itself must be empty, meaning undecided, while the lines above read
    // a definite false. A language without a country plus a zone without a place settles nothing.
    EXPECT_FALSE(LocalRegion::Judge("de", "Etc/UTC"));
    EXPECT_FALSE(LocalRegion::Judge("", "CET-1CEST,M3.5.0,M10.5.0/3"));
}

}  // namespace zorvan
