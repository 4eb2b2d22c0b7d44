/*
 * Tests the engine's basic tools: events, callbacks, tasks, random numbers and moments in time.
 * Most of it turns on lifetime, with Hearer as the tracked owner that is removed or destroyed
 * while something still wants to call it, and whose counter tells whether a call got through. The
 * Moments tests derive from EngineTest because they need its standing clock; the others use plain
 * objects.
 */
#include <cstdlib>
#include <ctime>
#include <optional>

#include "Engine/Core/Event.h"
#include "Engine/Core/Moment.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Task.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

struct Hearer : Tracked {
    void Hear() { ++heard; }
    void Other() {}
    // Suspends until the input is done. The counter is raised only after that, so it shows whether
    // the coroutine was resumed, and touching it needs a living owner.
    Task<int> Double(Task<int> input) {
        const int value = co_await input;
        ++heard;
        co_return value * 2;
    }

    int heard = 0;
};

TEST(Events, RunASnapshotInOrderLessTheOwnersThatHaveGone) {
    Event<> event;
    std::string order;
    Hearer removed;
    // In an optional, so that a listener can destroy it in the middle of a raise.
    std::optional<Hearer> dying(std::in_place);
    // Within one raise this ends one owner, removes another's listener and adds a new one. The
    // dead owner's x is never heard, the removed listener is still called this once, and the new n
    // waits for the next raise.
    event.Add(Nobody, [&] {
        order += 'a';
        dying.reset();
        event.Remove(&removed, &Hearer::Hear);
        event.Add(Nobody, [&order] { order += 'n'; });
    });
    event.Add(&*dying, [&order] { order += 'x'; });
    event.Add(&removed, &Hearer::Hear);
    event.Add(Nobody, [&order] { order += 'b'; });

    event.Raise();
    EXPECT_EQ(order, "ab");
    event.Raise();
    // The second raise adds a, b and the n from the first. The n added during this raise is not
    // heard yet.
    EXPECT_EQ(order, "ababn");
    EXPECT_EQ(removed.heard, 1);
}

TEST(Events, RemoveOneListenerByOwnerAndOperation) {
    Event<int> event;
    Hearer first, second;
    // The first owner is in twice, and one Remove takes out one entry. Removing Other leaves the
    // second owner's Hear alone.
    for (Hearer* owner : {&first, &first, &second}) event.Add(owner, &Hearer::Hear);
    event.Remove(&first, &Hearer::Hear);
    event.Remove(&second, &Hearer::Other);
    event.Raise(0);
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 1);
}

TEST(Callbacks, AOneShotLeavesItsSlotBeforeItRunsSoThatItCanRefillIt) {
    Hearer hearer;
    Action slot;
    // The first run puts Hear into the slot, the second calls it and the third finds the slot
    // empty. Were the slot cleared after the call, the refill would be lost.
    slot = {Nobody, [&] { slot = {&hearer, &Hearer::Hear}; }};
    for (int i = 0; i < 3; ++i) slot.RunOnce();
    EXPECT_EQ(hearer.heard, 1);
}

TEST(Tasks, PassOnTheFirstValueOrFailure) {
    Hearer owner;
    Task<int> good, bad;
    const Task<int> doubled = owner.Double(good), failed = owner.Double(bad);
    EXPECT_FALSE(doubled.IsDone());
    good.Finish(21);
    // A task keeps its first outcome; this second one is ignored.
    good.Finish(1);
    bad.Finish(Failure{"no network"});
    EXPECT_EQ(doubled.Value(), 42);
    EXPECT_EQ(good.Value(), 21);
    EXPECT_EQ(failed.Outcome().Reason(), "no network");
    // Waiting for a task that is already done gives the result at once.
    EXPECT_EQ(owner.Double(good).Value(), 42);
}

TEST(Tasks, FailInsteadOfResumingOnAnOwnerThatHasGone) {
    auto owner = std::make_unique<Hearer>();
    Task<int> input;
    const Task<int> output = owner->Double(input);
    input.Then({owner.get(), &Hearer::Hear});
    // Both the coroutine and the callback still wait for the input. Resuming the coroutine would
    // write to a member of the freed owner, so its task has to fail instead.
    owner.reset();
    input.Finish(1);
    ASSERT_TRUE(output.IsDone());
    EXPECT_FALSE(output.Outcome());
}

TEST(Tasks, ThatStillWaitAtTheEndAreFreedAndNeverResume) {
    Hearer owner;
    Task<int> input;
    // The outer call waits for the inner and the inner for the input, so two suspended coroutines
    // have to be dropped.
    owner.Double(owner.Double(input));
    WaitingTasks::DropAll();
    input.Finish(1);
    EXPECT_EQ(owner.heard, 0);
}

TEST(RandomNumbers, AreTheSameOnEveryMachine) {
    Random::Seed(0);
    // Pinned for seed 0. Another algorithm, or one that depends on the platform, would give other
    // numbers.
    EXPECT_EQ(Random::Next(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(Random::Next(), 0x6E789E6AA1B965F4);
}

using Moments = EngineTest;

// POSIX counts the offset in TZ westward, so JST-9 is nine hours ahead of UTC, and tzset makes the
// C library take it up.
TEST_F(Moments, KeepTheirStoredForms) {
    ::setenv("TZ", "JST-9", 1);
    ::tzset();
    // Ticks of 100 ns from the start of year 1 to 1970.
    constexpr std::int64_t UnixEpoch = 621'355'968'000'000'000;
    const Moment utc = *Moment::FromCalendar({1970, 1, 1}, MomentKind::Utc), local = utc.ToLocal();
    EXPECT_EQ(local.ToString(), "1970-01-01 09:00:00");
    // File times count from 1601 in UTC, so the local form of a moment gives the same number as
    // its UTC form.
    EXPECT_EQ(local.ToFileTime(), 116'444'736'000'000'000);
    EXPECT_EQ(Moment::FromFileTime(local.ToFileTime()), utc);

    // The two highest bits hold the kind: none for unspecified, bit 62 for UTC and the sign bit
    // for local. A local moment is stored by its UTC ticks, hence the same base in all three.
    const std::pair<Moment, std::int64_t> forms[]{{{UnixEpoch, MomentKind::Unspecified}, UnixEpoch},
                                                  {utc, UnixEpoch + (std::int64_t{1} << 62)},
                                                  {local, UnixEpoch + INT64_MIN}};
    for (const auto& [moment, binary] : forms) {
        EXPECT_EQ(moment.ToBinary(), binary);
        EXPECT_EQ(Moment::FromBinary(binary), moment);
        EXPECT_EQ(Moment::FromBinary(binary).Kind(), moment.Kind());
    }
}

TEST_F(Moments, StayWithinTheCalendarWhateverTheyAreGiven) {
    const std::string first = "0001-01-01 00:00:00", last = "9999-12-31 23:59:59";
    EXPECT_EQ(Moment::FromBinary(INT64_MAX).ToString(), last);
    // Read as bits, -1 is the kind flags and a tick count of all ones, so it ends up at the last
    // second, not the first.
    EXPECT_EQ(Moment::FromBinary(-1).ToString(), last);
    EXPECT_EQ(Moment::FromFileTime(INT64_MIN).ToString(), first);
    // Far more days than a tick count can hold; the sum has to stop at the end instead of
    // overflowing.
    EXPECT_EQ((Moment::Now() + Duration::FromDays(1e300)).ToString(), last);
    EXPECT_EQ((Moment::Now() - Duration::FromTicks(INT64_MAX)).ToString(), first);
    // 2030 is not a leap year.
    EXPECT_FALSE(Moment::FromCalendar({2030, 2, 29}, MomentKind::Utc));
    EXPECT_FALSE(Moment::FromHttpDate("Thu, 10 Jan 2030 12:00:00 GMT and more"));
}

TEST_F(Moments, TwoReadsOfAStandingClockDiffer) {
    const Moment first = Moment::UtcNow();
    // The clock stands still, yet later reads must compare greater, so that moments taken one
    // after another keep their order. The difference is too small to show in the text.
    EXPECT_GT(Moment::UtcNow(), first);
    EXPECT_EQ(first.ToString(), Moment::FromHttpDate("Thu, 10 Jan 2030 12:00:00 GMT")->ToString());
    // Days count from Sunday as 0, and this is a Thursday.
    EXPECT_EQ(first.DayOfWeek(), 4);
}

}  // namespace
}  // namespace zorvan
