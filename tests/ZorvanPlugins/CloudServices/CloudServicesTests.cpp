/*
 * Tests the gate that holds back cloud actions and trace lines until the dependency check has
 * ended. The fixture itself plays the check and keeps the completion, so a case decides when, or
 * whether, it is answered. What the gate does is noted in one list, whose order is the main thing
 * compared.
 */
#include <nlohmann/json.hpp>

#include "Platform/Services/Services.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"

namespace zorvan {
namespace {

using namespace testing;
using platform::DependencyStatus;
using Gate = CloudServices_Template;

/// The check ends when the test says so.
class CloudGateTest : public TracedTest, platform::CloudCheck {
protected:
    CloudGateTest() {
        // The flag is static and would carry a passed check over from an earlier test.
        Gate::DependenciesValid = false;
        platform::services.cloudCheck = this;
    }

    // Stores the completion without answering it, and a test later calls it to end the check.
    void CheckAndFix(Completion<DependencyStatus> done) override { endCheck = std::move(done); }
    Action Noting(std::string what) {
        // The action captures the fixture, so it must run before the test is over.
        return {Nobody, [this, what] { happened.push_back(what); }};
    }
    void StartGate() {
        Gate::OnDependenciesChecked.Add(Nobody, Noting("checked"));
        Gate::OnDependenciesValid.Add(Noting("valid"));
        SceneObject::Create("Loader").Add<Gate>().Initialize(Noting("ready"));
    }

    Completion<DependencyStatus> endCheck;
    std::vector<std::string> happened;
};

TEST_F(CloudGateTest, ActionsWaitForTheCheckAndOneFrameMore) {
    StartGate();
    Gate::DoCloudAction(Noting("deferred"));
    // An empty action has to be accepted and passed over when the queue is run.
    Gate::DoCloudAction({});
    Frames(3);
    EXPECT_THAT(happened, IsEmpty());

    endCheck(DependencyStatus::Available);
    Frames();
    // The gate is open by now, so this runs inside the call and overtakes the deferred action,
    // which waits one frame more.
    Gate::DoCloudAction(Noting("at once"));
    Frames();
    EXPECT_THAT(happened, ElementsAre("checked", "valid", "ready", "at once", "deferred"));
}

TEST_F(CloudGateTest, ACheckThatNeverEndsFailsAfterFiveSecondsAndDropsItsActions) {
    StartGate();
    Gate::DoCloudAction(Noting("deferred"));
    Step(4.9);
    EXPECT_THAT(happened, IsEmpty());
    Step(0.2);
    // The time-out fell at five seconds, so this late success must change nothing. No valid note
    // appears, and both the deferred action and the next warning are dropped.
    endCheck(DependencyStatus::Available);
    Trace::LogWarning("lost");
    Frames(3);
    EXPECT_THAT(happened, ElementsAre("checked", "ready"));
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Could not resolve all CloudServices dependencies: TimedOut")));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(CloudGateTest, TraceLinesArriveInOrderWithTheStackOfTheirCall) {
    // With no gate to queue it, the line leads to a logged error instead of being kept.
    Trace::LogWarning("before there is a gate");
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("sin instancia de CloudServices_Template")));

    StartGate();
    Trace::LogWarning("early");
    Trace::LogError("broken");
    EXPECT_THAT(Warnings(), IsEmpty());
    endCheck(DependencyStatus::Available);
    Frames();
    std::vector<std::string> expected{"Warning: early", "Warning: bad {format"};
    // A malformed pattern must come through as it stands, without throwing. The twenty lines after
    // it check that the order holds.
    Trace::LogWarningFormat("bad {format", 1);
    for (int line = 0; line < 20; ++line) {
        Trace::LogWarningFormat("line {0}", line);
        expected.push_back("Warning: line " + std::to_string(line));
    }
    EXPECT_EQ(Warnings(), expected);
    EXPECT_THAT(Errors(), ElementsAre("broken"));
    const std::string stack = ServiceCalls("crash", "RecordException").at(0)["stack"];
    // The line was queued and delivered later, yet its stack must begin in this file, so it has to
    // be captured at the call.
    EXPECT_THAT(Split(stack, '\n').front(), HasSubstr("CloudServicesTests.cpp"));
}

}  // namespace
}  // namespace zorvan
