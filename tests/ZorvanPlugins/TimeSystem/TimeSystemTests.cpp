/*
 * Drives the time service with simulated time and checks its tick, rounding, timers, online time
 * and saved form. The fixture puts the service on a scene object and initializes it with settings
 * that a test may still change afterwards. Timers and time answers write what they deliver into
 * lists of the fixture, so a test moves time with Step, Frames or JumpClock and then compares
 * content and order. Tests of online time must set the address, and the stub if they use one,
 * before they ask.
 */
#include <cstdlib>

#include "Engine/Json/JsonFields.h"
#include "Game/Controllers/GameController.h"
#include "Platform/Device.h"
#include "Support/LoopbackServer.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"

namespace zorvan {
namespace {

using namespace testing;
using Period = TimeSystemUpdatePeriodEnum;

class TimeSystemTest : public TracedTest {
protected:
    // Members are built before this body runs, so settings exists here although it is declared
    // after service.
    TimeSystemTest() { service.Initialize(settings); }

    std::uint32_t StartTimer(float seconds, int mark) {
        return service.StartTimerWithID(seconds, {}, {Nobody, [this, mark] { fired.push_back(mark); }});
    }
    // answer keeps the latest time only, while answers grows with each callback, so its size shows
    // whether a request was answered twice.
    void AskTime() {
        const auto note = [this](DateTime_Online time, TimeType type) {
            answer = time;
            answers.push_back(type);
        };
        TimeSystem::GetOnlineTime({Nobody, note});
    }

    TimeSystem& service = SceneObject::Create("Loader").Add<TimeSystem>();
    const std::shared_ptr<TimeSystemSettings> settings = std::make_shared<TimeSystemSettings>();
    std::vector<int> fired;
    std::vector<TimeType> answers;
    DateTime_Online answer;
};

TEST_F(TimeSystemTest, TheTickFollowsTheWallClockAndSurvivesAListenersException) {
    std::vector<int> seconds;
    TimeSystem::OnTimerUpdate.Add(Nobody, [&seconds](Moment moment) {
        seconds.push_back(moment.Calendar().second);
        throw std::runtime_error("a careless listener");
    });
    // The clock reads 2.5 s after this step, then 32.5 after the jump, which gives one tick and
    // not thirty. The jump back leaves 22.5, and five more seconds reach only 27.5, still short of
    // the last reported 32, so nothing more is raised.
    Step(2.5);
    driver->JumpClock(30);
    Frames(2);
    driver->JumpClock(-10);
    Step(5);
    EXPECT_THAT(seconds, ElementsAre(1, 2, 32));
}

TEST_F(TimeSystemTest, ClampingKeepsWhatIsBelowAMillisecond) {
    const auto at = [](int minute, int second, std::int64_t ticks) {
        return *Moment::FromCalendar({2030, 1, 10, 10, minute, second}, MomentKind::Utc) + Duration::FromTicks(ticks);
    };
    // 3,450,007 ticks are 345 ms and 7 ticks, at 10,000 ticks a millisecond. Clamping clears the
    // 345 ms but leaves the 7.
    const Moment moment = at(37, 12, 3'450'007);
    EXPECT_EQ(TimeSystem::ClampDateTimeTo(moment, Period::EveryFrame), moment);
    EXPECT_EQ(TimeSystem::ClampDateTimeTo(moment, Period{9}), at(37, 12, 7));
    EXPECT_EQ(TimeSystem::ClampDateTimeTo(moment, Period::EveryMinute), at(37, 0, 7));
    EXPECT_EQ(TimeSystem::ClampDateTimeTo(moment, Period::EveryHour), at(0, 0, 7));
}

TEST_F(TimeSystemTest, TimersFireOnceInOrderAndKeepTheirSlotWhilePaused) {
    const auto paused = StartTimer(1, 1);
    Step(0.5);
    // Half of the second has run, so this timer must have 0.5 s left when it is resumed below.
    service.PauseTimerWithID(paused, true);
    StartTimer(1, 2);
    StartTimer(1, 3);
    const auto stopped = StartTimer(1, 4);
    // The stop callback pushes 0, and the single 0 expected below shows that stopping an already
    // stopped id does not call it again.
    for (int twice = 0; twice < 2; ++twice) service.StopTimerWithID(stopped, {Nobody, [this] { fired.push_back(0); }});
    Step(2);
    EXPECT_THAT(fired, ElementsAre(0, 2, 3));
    EXPECT_THROW(service.GetTimerWithID(stopped), std::out_of_range);

    service.PauseAllTimers(false);
    Step(0.6);
    EXPECT_THAT(fired, ElementsAre(0, 2, 3, 1));
}

TEST_F(TimeSystemTest, ACallbackMayGrowThePoolOrEmptyIt) {
    const auto startMany = [this] {
        // These timers are started from inside a running timer callback, so the pool grows while
        // the service is working through it.
        for (int mark = 0; mark < 300; ++mark) StartTimer(0, mark);
    };
    service.StartTimerWithID(0, {}, {Nobody, startMany});
    Frames(2);
    EXPECT_THAT(fired, SizeIs(300));

    // The service is emptied from within a callback. The timer with mark -1 is dropped unheard,
    // and numbering begins again at 1.
    service.StartTimerWithID(0, {}, {&service, &TimeSystem::DestroyAndCleanUp});
    StartTimer(0, -1);
    Frames(2);
    EXPECT_THAT(fired, SizeIs(300));
    EXPECT_EQ(StartTimer(1, 0), 1u);
}

TEST_F(TimeSystemTest, TheLevelsPauseStopsTimersButNotDelayedActions) {
    StartTimer(1, 1);
    service.WaitFor(1, {Nobody, [this] { fired.push_back(2); }});
    GameController::OnPauseGame.Raise(true);
    Step(2);
    GameController::OnPauseGame.Raise(false);
    // The timer kept its whole second through the pause: 0.9 s is not enough, the further 0.2 s
    // is. The delayed action already fired during the pause.
    Step(0.9);
    EXPECT_THAT(fired, ElementsAre(2));
    Step(0.2);
    EXPECT_THAT(fired, ElementsAre(2, 1));
}

TEST_F(TimeSystemTest, OneOnlineAnswerCorrectsTheDeviceClockForTheRun) {
    ::setenv("TZ", "EET-2", true);
    ::tzset();
    // TZ has the sign reversed by the POSIX convention, so "EET-2" is two hours ahead of GMT.
    const LoopbackServer server(
        platform::HttpResponse{.status = 200, .headers = {{"Date", "Thu, 10 Jan 2030 11:50:00 GMT"}}});
    platform::device.facts.timeUrl = server.Url();
    AskTime();
    Step(0.5);
    driver->JumpClock(60);
    AskTime();
    // The first answer shows the device clock ten minutes fast, and that offset is kept. After the
    // jump of 60 s the second question is answered from it without a new request: the device says
    // 14:01 local time, hence 13:51 corrected and 11:51 GMT.
    EXPECT_THAT(answers, ElementsAre(TimeType::GMT, TimeType::GMT));
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_EQ(answer.GMT.ToString(), "2030-01-10 11:51:00");
    EXPECT_EQ(answer.Local.ToString(), "2030-01-10 13:51:00");
    EXPECT_EQ(answer.Offline.ToString(), "2030-01-10 14:01:00");
    EXPECT_EQ(TimeSystem::CreateFakeGMTTime(Duration::FromDays(1)).GMTTime.ToString(), "2030-01-11 11:51:00");
}

TEST_F(TimeSystemTest, EveryFailedRequestAnswersOnceWithTheDeviceClock) {
    using Reply = platform::HttpResponse;
    const LoopbackServer::Reply replies[] = {Reply{.status = 503}, Reply{.status = 200},
                                             Reply{.status = 200, .headers = {{"Date", "teatime"}}}, std::nullopt};
    for (const auto& reply : replies) {
        // The last reply is none at all, so the limit is shortened to let the timeout fall within
        // the one second stepped below.
        if (!reply) settings->OnlineTime_TimeOut = 0.1f;
        const LoopbackServer server(reply);
        platform::device.facts.timeUrl = server.Url();
        AskTime();
        Step(1);
    }
    EXPECT_THAT(answers, AllOf(SizeIs(4), Each(TimeType::Offline)));
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("=> network"), EndsWith("=> date_extraction"),
                                        EndsWith("=> date_extraction"), EndsWith("=> timeout")));
    EXPECT_FALSE(TimeSystem::onlineOffsetsUpdated);
}

TEST_F(TimeSystemTest, AStalledRequestIsCancelledAndNoneIsMadeWithoutANetwork) {
    struct Stalled : platform::Http {
        bool reachable = true;
        int open = 0;

        bool IsReachable() const override { return reachable; }
        Result<platform::HttpResponse> SendAndWait(const platform::HttpRequest&) override { return Failure{}; }
        // The request never completes; open falls back only if the service calls the returned
        // cancel function.
        Cancel Send(platform::HttpRequest, Completion<platform::HttpResponse>) override {
            ++open;
            return [this] { --open; };
        }
    } http;
    platform::device.http = &http;
    platform::device.facts.timeUrl = "http://127.0.0.1/";
    AskTime();
    // The default limit lies between 4.9 and 5.1 s, so the request is still open here and
    // cancelled after the next step.
    Step(4.9);
    EXPECT_EQ(http.open, 1);
    Step(0.2);
    http.reachable = false;
    AskTime();
    // A request sent without a network would have left open at 1. The second answer comes at once
    // and adds no warning.
    EXPECT_EQ(http.open, 0);
    EXPECT_THAT(answers, ElementsAre(TimeType::Offline, TimeType::Offline));
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("=> timeout")));
}

TEST_F(TimeSystemTest, AStoredMomentKeepsItsThreeClocksAndAMissingOneIsThreeZeros) {
    TimeState state =
        TimeState({1, MomentKind::Unspecified}, {2, MomentKind::Unspecified}, {3, MomentKind::Unspecified}) +
        Duration::FromTicks(10);
    // The constructor takes local, GMT and offline ticks in that order, and adding a duration
    // moves the three together: 1, 2, 3 become 11, 12, 13.
    EXPECT_EQ(ToJson(state), R"({"_sessionFinished_binary":13,"_LocalLong":11,"_GMTLong":12})");
    const TimeState read = *FromJson<TimeState>(ToJson(state));
    EXPECT_EQ(read.GetTime(true, false).Ticks(), 11);
    EXPECT_EQ(read.GetTime(false, false).Ticks(), 12);
    // A true second argument picks the offline clock whatever the first one says.
    EXPECT_EQ(read.GetTime(true, true).Ticks(), 13);

    std::optional<TimeState> missing;
    EXPECT_EQ(ToJson(missing), R"({"_sessionFinished_binary":0,"_LocalLong":0,"_GMTLong":0})");
}

}  // namespace
}  // namespace zorvan
