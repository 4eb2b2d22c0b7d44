/*
 * Runs the remote configuration from start to ready against different sources and checks which
 * models end up applied and stored. RunWith clears the module's static state, as a new run of the
 * app would, but leaves the data folder alone, so a second run within a test meets what the first
 * one saved. RunAt takes an address, and RunOn first writes a document to a file and points there.
 * Tests then read the models, the count of updates and the log to tell remote, stored and shipped
 * values apart.
 */
#include <condition_variable>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#include "Platform/Desktop/Cloud/RemoteDocument.h"
#include "Platform/Desktop/System/Descriptor.h"
#include "Platform/Services/Services.h"
#include "Support/LoopbackServer.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigInitializer.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

using namespace testing;
using Config = RemoteConfigManager;

// Differs from the 7, 3 and 99 that the tests serve or store, so the amount read shows where it
// came from.
constexpr int ShippedCardAmount = 10;

/// A named pipe whose writer holds it open and says nothing, for ten seconds or until the pipe is dropped.
class SilentPipe {
public:
    explicit SilentPipe(Path path) : path_(std::move(path)) {
        ::mkfifo(path_.c_str(), 0600);
        // Opening a pipe for writing blocks until a reader opens the other end, so it needs a
        // thread of its own.
        writer_ = std::jthread([this](std::stop_token stop) {
            const platform::Descriptor end(::open(path_.c_str(), O_WRONLY | O_CLOEXEC));
            std::mutex mutex;
            std::unique_lock lock(mutex);
            // The condition stays false, so the wait ends only by the stop request or after ten
            // seconds, well beyond the 5 s that a fetch may take.
            std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(10), [] { return false; });
        });
    }
    ~SilentPipe() {
        // The stop comes before the reader's end is opened, so a writer released from its open
        // finds the request waiting and does not sit out the ten seconds.
        writer_.request_stop();
        // A writer that no reader ever met is still opening its end.
        const platform::Descriptor reader(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        // Joined here, while the reader's end is still open, and not by the member's own
        // destructor.
        writer_.join();
    }

    std::string Address() const { return "file:" + path_.string(); }

private:
    const Path path_;
    std::jthread writer_;
};

class RemoteConfigTest : public TracedTest {
protected:
    RemoteConfigTest() {
        Config::OnUpdated.Add(Nobody, [this] { ++updates; });
    }

    /// Starts the module as a new run of the app would, and waits until it is ready.
    void RunWith(std::unique_ptr<platform::RemoteValues> values) {
        // The fixture owns the service and the platform holds a bare pointer to it, so both change
        // together.
        platform::services.remoteValues = (service = std::move(values)).get();
        Config::tried = Config::isRemoteConfigInitialized = false;
        // Dropping the loaded profile makes the next run go back to the stored file.
        Config::Profile_RCSettings = nullptr;
        bool ready = false;
        RemoteConfigInitializer().Initialize({SceneObject::Create("Loader"), {Nobody, [&ready] { ready = true; }}});
        // Slightly more than the 5 s limit of a fetch, so a run that times out still gets ready
        // within the wait.
        ASSERT_TRUE(StepUntil([&ready] { return ready; }, 5.2));
    }
    void RunAt(const std::string& address) { RunWith(std::make_unique<platform::RemoteDocument>(address)); }
    void RunOn(std::string_view document) {
        // The name has a space and the address writes it as %20, so the path has to be decoded
        // before the file is opened.
        WriteFile(temp / "remote values.json", document);
        RunAt("file://" + (temp / "remote%20values.json").string());
    }
    static int CardAmount() { return Config::GamePlaySettings().CARD_AMOUNT; }

    std::unique_ptr<platform::RemoteValues> service;
    int updates = 0;
};

TEST_F(RemoteConfigTest, WithoutAnAddressTheShippedModelsApplyAndAreSaved) {
    RunAt("");
    // Having no address counts as a successful update, not as a failure, and the models are saved
    // as after a fetch.
    EXPECT_EQ(updates, 1);
    const auto stored = RemoteConfig_Profile::LoadFrom(DataFolder() / "cloud_data");
    ASSERT_TRUE(stored && stored->UpdatedFirstTime);
    EXPECT_THAT(stored->RC_GamePlaySettings.RATE_LEVELS, ElementsAre(12, 41));
    EXPECT_THAT(stored->RC_ExperienceSettings.TIER_DIVISIONS, SizeIs(5));
    EXPECT_EQ(stored->RC_AdsSettings.INTERSTITIAL_EVERY_X, 4);
    EXPECT_THAT(stored->RC_LevelSettings.EASY_CATEGORIES, Contains(Categories::FARM));
    EXPECT_EQ(stored->RC_ArcadeSettings.INITIAL_TIME, 45);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(RemoteConfigTest, ValuesForANewerAppLeaveTheDefaultsOrWhatWasStored) {
    constexpr auto ForNewerApp = R"({"LAST_APP_VERSION": 99, "GAME_PLAY": {"CARD_AMOUNT": 99}})";
    RunOn(ForNewerApp);
    // Nothing is stored yet, so refusing the document leaves the shipped value.
    EXPECT_EQ(CardAmount(), ShippedCardAmount);

    // Here the model is a string that itself holds JSON, while other tests give it as an object;
    // both forms are read.
    RunOn(R"({"GAME_PLAY": "{\"CARD_AMOUNT\": 7}"})");
    EXPECT_EQ(CardAmount(), 7);
    EXPECT_EQ(Config::GamePlaySettings().HINTS_REWARD, 1);
    EXPECT_EQ(Config::GamePlaySettings().SPECIAL_LEVELS, 0);

    const std::string file = ReadFile(DataFolder() / "cloud_data");
    RunOn(ForNewerApp);
    EXPECT_EQ(CardAmount(), 7);
    // A refused document must not even rewrite the stored file.
    EXPECT_EQ(ReadFile(DataFolder() / "cloud_data"), file);
    EXPECT_THAT(LogLines("but RC Version is 99, NOT UPDATING!"), SizeIs(1));
}

TEST_F(RemoteConfigTest, AForcedNewProfileIgnoresTheStoredModelsAndVersionMinusOneStarts) {
    PatchAsset("Settings/GameBehaviour.json", R"({"ForceNewProfile": true, "VersionCode": -1})");
    RunOn(R"({"LAST_APP_VERSION": -1, "GAME_PLAY": {"CARD_AMOUNT": 7}})");
    EXPECT_EQ(CardAmount(), 7);
    // The 7 saved by the run before is ignored because a new profile is forced, so an empty
    // document gives the shipped value.
    RunOn("{}");
    EXPECT_EQ(CardAmount(), ShippedCardAmount);
}

TEST_F(RemoteConfigTest, AMalformedModelSpoilsOnlyItsOwnKey) {
    RunOn(R"({"GAME_PLAY": "{oops", "ADS": {"INTERSTITIAL_EVERY_X": 9}})");
    EXPECT_EQ(CardAmount(), ShippedCardAmount);
    EXPECT_EQ(Config::AdsSettings().INTERSTITIAL_EVERY_X, 9);

    RunOn(R"({"GAME_PLAY": {"CARD_AMOUNT": 7}, "ADS": {"INTERSTITIAL_EVERY_X": "often"}})");
    EXPECT_EQ(CardAmount(), 7);
    // The wrong type spoils the whole ADS model, which then keeps the 9 stored by the previous run
    // and does not fall back to the shipped 4.
    EXPECT_EQ(Config::AdsSettings().INTERSTITIAL_EVERY_X, 9);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("GAME_PLAY"), HasSubstr("ADS")));
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheValuesActivatedEarlier) {
    const LoopbackServer good(platform::HttpResponse{.status = 200, .body = R"({"GAME_PLAY": {"CARD_AMOUNT": 7}})"});
    const LoopbackServer broken(platform::HttpResponse{.status = 500, .body = "{}"});
    RunAt(good.Url());
    // The status 500 makes this a failure even though the body is a valid document.
    RunAt(broken.Url());
    EXPECT_EQ(CardAmount(), 7);
    // Valid JSON, but not an object, so it fails as well. Of the three runs only the first raised
    // an update.
    RunOn("[1]");
    EXPECT_EQ(CardAmount(), 7);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Config::isRemoteConfigInitialized);
}

TEST_F(RemoteConfigTest, AFileIsReadWithinTheTimeAndSizeOfADownload) {
    {
        // The scope ends the pipe and its writer before the next run starts.
        const SilentPipe pipe(temp / "pipe");
        RunAt(pipe.Address());
    }
    // This source delivers data without end, so it has to be stopped by size: 5242880 bytes is 5 *
    // 1024 * 1024.
    RunAt("file:/dev/zero");
    EXPECT_EQ(CardAmount(), ShippedCardAmount);
    EXPECT_THAT(LogLines("Cannot fetch the remote values"),
                ElementsAre(HasSubstr("did not end within 5 s"), HasSubstr("larger than 5242880 bytes")));
}

TEST_F(RemoteConfigTest, AFetchThatNeverEndsTimesOut) {
    struct Silent : platform::RemoteDocument {
        using RemoteDocument::RemoteDocument;
        // Drops the completion without calling it, so the module has to give up by its own clock.
        void Fetch(float, Completion<>) override {}
    };
    RunWith(std::make_unique<Silent>(""));
    EXPECT_EQ(CardAmount(), ShippedCardAmount);
    EXPECT_EQ(updates, 0);
}

TEST_F(RemoteConfigTest, AFailedCloudCheckGivesTheDefaultsOrWhatWasStored) {
    struct Failing : platform::CloudCheck {
        void CheckAndFix(Completion<platform::DependencyStatus> done) override { done(Failure{"no client"}); }
    } check;
    platform::services.cloudCheck = &check;
    SceneObject::Create("Gate").Add<CloudServices_Template>().Initialize({});
    RunOn(R"({"GAME_PLAY": {"CARD_AMOUNT": 7}})");
    // A readable document with 7 was there, but after the failed check it is not used.
    EXPECT_EQ(CardAmount(), ShippedCardAmount);

    // Saved to the file, since RunWith drops the profile in memory; the 3 read in the next run can
    // only come from storage.
    Config::Profile_RCSettings->RC_GamePlaySettings.CARD_AMOUNT = 3;
    Config::Profile_RCSettings->Save();
    RunOn("{}");
    EXPECT_EQ(CardAmount(), 3);
    EXPECT_FALSE(Config::tried);
}

TEST_F(RemoteConfigTest, TypedReadsNeverFail) {
    RCValueSource_ex source{};
    // Read before any run: the shipped default is returned, and the source says so.
    EXPECT_EQ(Config::GetValue<int>("LAST_APP_VERSION", source), 4);
    EXPECT_EQ(source, RCValueSource_ex::DefaultValue);
    EXPECT_EQ(Config::GetValue<int>("ADS"), 0);

    RunOn(R"({"shout": "TRUE", "word": "yes", "big": 4294967298, "half": 0.5, "huge": "99999999999999999999"})");
    EXPECT_TRUE(Config::GetValue<bool>("shout") && Config::GetValue<bool>("word", source));
    EXPECT_EQ(source, RCValueSource_ex::RemoteValue);
    EXPECT_EQ(Config::GetValue<std::int64_t>("big"), 4294967298);
    // 4294967298 is 2^32 + 2, and an int keeps only the low 32 bits, which leaves 2.
    EXPECT_EQ(Config::GetValue<int>("big"), 2);
    EXPECT_EQ(Config::GetValue<double>("half"), 0.5);
    EXPECT_THAT(Config::GetValue<std::vector<std::uint8_t>>("word"), ElementsAre('y', 'e', 's'));
    // Text that is no number gives 0, and only the source tells this from a real zero.
    EXPECT_EQ(Config::GetValue<int>("word", source), 0);
    EXPECT_EQ(source, RCValueSource_ex::Error);
    // Twenty digits are more than 64 bits can hold, so this is reported as an error and not
    // clamped.
    EXPECT_EQ(Config::GetValue<std::int64_t>("huge", source), 0);
    EXPECT_EQ(source, RCValueSource_ex::Error);
    // The same key reads as 0.5 when asked for as double; float is not a supported type and gives
    // 0.
    EXPECT_EQ(Config::GetValue<float>("half"), 0);
    EXPECT_EQ(Config::GetValue<std::string>("absent"), "");
    EXPECT_THAT(Warnings(),
                ElementsAre(HasSubstr("before RC Initialization"), HasSubstr("Set in INT type"),
                            HasSubstr("Cannot convert data on word"), HasSubstr("data on huge is not int64"),
                            HasSubstr("Unsuported"), HasSubstr("absent Cannot be found")));
}

}  // namespace
}  // namespace zorvan
