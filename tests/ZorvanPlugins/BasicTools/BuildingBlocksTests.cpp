/*
 * Exercises the small shared parts that other code builds on: events, singletons, the object pool,
 * the image dictionary and the ordered dictionary. The cases concentrate on what happens at the
 * edges, such as double registration, duplicates, reuse and malformed stored lists. Those that
 * need scenes or logged errors run on the traced fixture, while the dictionary cases are plain
 * tests.
 */
#include <gmock/gmock.h>

#include "Engine/Json/JsonFields.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/BasicTools/Pool.h"
#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Events/GEvent.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"

namespace zorvan {
namespace {

using BuildingBlocks = TracedTest;

TEST_F(BuildingBlocks, APayloadIsRaisedOnceAndAListenerLeavesOneRegistrationAtATime) {
    struct Counter : Tracked {
        void Count(DebugEvent& event) { sum += event.VerbosityLevel; }
        int sum = 0;
    } counter;
    DebugEvent::RegisterListener(&counter, &Counter::Count);
    // Registering twice makes the first event count twice, 1 + 1. One removal leaves one
    // registration, so the second event adds 10 once, for a total of 12.
    DebugEvent::RegisterListener(&counter, &Counter::Count);

    DebugEvent event{.VerbosityLevel = 1};
    event.FireEvent();
    EXPECT_THROW(event.FireEvent(), std::logic_error);
    DebugEvent::UnregisterListener(&counter, &Counter::Count);
    // A new payload is needed, because one that has been fired throws when fired again.
    DebugEvent{.VerbosityLevel = 10}.FireEvent();
    EXPECT_EQ(counter.sum, 12);
}

TEST_F(BuildingBlocks, OnePersistentSingletonSurvivesAndOfTheOthersTheLastOrTheFirstCounts) {
    struct Kept : SingletonPersistant<Kept> {};
    struct Last : Singleton<Last> {};
    struct First : SingletonNonPersistant<First> {};
    // Handles are used because the duplicate is destroyed along the way. A handle then tests
    // false, where a reference would dangle.
    const Handle kept = SceneObject::Create("a").Add<Kept>(), duplicate = SceneObject::Create("b").Add<Kept>();
    SceneObject& host = SceneObject::Create("c");
    const First& first = host.Add<First>();
    // The second one must not take the place of the first, whereas for the Last type below the
    // newer component becomes the instance.
    host.Add<First>();
    host.Add<Last>();
    EXPECT_EQ(First::i(), &first);
    const Last& last = host.Add<Last>();
    EXPECT_EQ(Last::i(), &last);

    Scenes::Register("Next", [](SceneObject&) {});
    Scenes::Load("Next");
    // The new scene takes over within this frame. The objects of the old one go with it, apart
    // from the persistent singleton.
    Frames(1);
    EXPECT_TRUE(kept && kept == Kept::i());
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Last::i(), nullptr);
}

TEST_F(BuildingBlocks, APoolReusesWhatWasGivenBackBeforeItGrows) {
    struct Chip : PoolObject {
        // The object's active state marks whether a chip is in use, which is what the checks after
        // clearing read.
        void GetPoolObject() override { Object().SetActive(true); }
        void ReleasePoolObject() override { Object().SetActive(false); }
    };
    Pool<Chip> pool({"Chip", [](SceneObject& chip) { chip.Add<Chip>(); }}, SceneObject::Create("Table"), 1, true);
    Chip& first = pool.GetPoolObject();
    EXPECT_EQ(first.Object().Path(), "Table/ChipPool/Chip");
    EXPECT_NE(&pool.GetPoolObject(), &first);

    // Clearing gives the chips back without destroying them. The first is handed out again, and
    // the count stays at the two that were made.
    pool.ClearPool();
    EXPECT_FALSE(first.Object().IsActive());
    EXPECT_EQ(&pool.GetPoolObject(), &first);
    EXPECT_EQ(pool.Count(), 2);
}

TEST_F(BuildingBlocks, TheImageDictionaryLoadsOnFirstUseAndReportsOnlyUnknownColors) {
    EXPECT_TRUE(ImageDictionary::GetImage("Coins_Reward"));
    // An unknown image is answered with an empty result and no error. An unknown color falls back
    // to black and is reported, so the error list holds exactly one line.
    EXPECT_FALSE(ImageDictionary::GetImage("Nothing"));
    EXPECT_EQ(ImageDictionary::GetColor("Nothing"), Color::Black());
    EXPECT_THAT(Errors(), testing::ElementsAre("ImageDictionary: Color Nothing not present on dictionary"));
}

TEST(SerializableDictionary, KeepsItsOrderAndAbsorbsOddLists) {
    // Keys and values are stored as two parallel lists that may disagree. A repeated key keeps its
    // first place but takes its last value, so b ends as 3. A missing value becomes 0 and a
    // surplus one is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", R"({"_keys":[],"_values":[]})"},
        {R"({"_keys":["b","a","b"],"_values":[1,2,3]})", R"({"_keys":["b","a"],"_values":[3,2]})"},
        {R"({"_keys":["a","b"],"_values":[1]})", R"({"_keys":["a","b"],"_values":[1,0]})"},
        {R"({"_keys":["a"],"_values":[1,2]})", R"({"_keys":["a"],"_values":[1]})"},
    };
    for (const auto& [stored, rewritten] : cases) {
        EXPECT_EQ(ToJson(*FromJson<SerializableDictionary<std::string, int>>(stored)), rewritten);
    }
}

TEST(SerializableDictionary, TakesAndGivesWholeEntries) {
    using Numbers = SerializableDictionary<std::string, int>;
    Numbers numbers{{"a", 1}, {"b", 2}};
    numbers.Add({"c", 3});
    EXPECT_THROW(numbers.Add("a", 9), std::invalid_argument);
    // Removing an entry needs the key and the value to match. Here a holds 1, so the pair with 9
    // removes nothing.
    EXPECT_FALSE(numbers.Remove(Numbers::Entry("a", 9)));
    EXPECT_TRUE(numbers.Remove(Numbers::Entry("b", 2)));
    EXPECT_THROW(numbers.Item("b"), std::out_of_range);

    std::vector<Numbers::Entry> copy(3);
    // Slot 0 stays untouched and the two remaining entries fill slots 1 and 2. Starting at 2 would
    // need a fourth slot, hence the exception below.
    numbers.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<Numbers::Entry>{{"", 0}, {"a", 1}, {"c", 3}}));
    EXPECT_THROW(numbers.CopyTo(copy, 2), std::out_of_range);
}

}  // namespace
}  // namespace zorvan
