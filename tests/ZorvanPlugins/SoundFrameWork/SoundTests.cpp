/*
 * Tests sound and music playback with short silent files, so that lengths, fades and queues can be
 * worked out exactly. The fixture writes the files and a store of aliases, then sets up a
 * SoundSystem with two channels. Tests pass callbacks that write a word into diary and advance
 * time with Step; diary.Take then shows which callbacks ran and in what order, and Heard gives a
 * channel's actual volume. The last test starts the whole game to check the saved volume.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "Engine/Assets/Assets.h"
#include "Engine/Sound/AudioPlayer.h"
#include "Support/Diary.h"
#include "Support/EngineTest.h"
#include "Support/GameTest.h"
#include "ZorvanPlugins/SoundFrameWork/SoundStore.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {
namespace {

/// A wave file of silence, at 100 samples a second.
std::string Silence(int seconds) {
    // Writes a number as four bytes, lowest first. Only the two low bytes are filled, which is
    // enough up to 65535; three seconds need 636 at most.
    const auto word = [](int n) { return std::string{char(n), char(n >> 8), 0, 0}; };
    // 100 samples of two bytes each per second.
    const int bytes = seconds * 200;
    // The explicit lengths are needed because the zero bytes would otherwise end the strings. The
    // header takes 44 bytes, so the first size field is 36 plus the data.
    return "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + std::string("\1\0\1\0", 4) + word(100) + word(200) +
           std::string("\2\0\20\0", 4) + "data" + word(bytes) + std::string(bytes, 0);
}

struct Sounds : EngineTest {
    Sounds() {
        WriteAsset("Sounds/short.wav", Silence(1));
        WriteAsset("Sounds/long.wav", Silence(3));
        WriteAsset("Settings/TestStore.json", R"({"Sounds": [
            {"Alias": "short", "clip": "short", "volume": 0.2},
            {"Alias": "long", "clip": "long", "useDefaults": false, "volume": 0.5},
            {"Alias": "either", "clip": "short"}, {"Alias": "either", "clip": "long"}],
            "Musics": [{"Alias": "theme", "clip": "short"}]})");
        SceneObject::Create("store").Add<SoundStore>().Initialize(Assets::Load<SoundStoreSettings>("TestStore"));
        Channels(2);
    }

    // Sets the same system up again, so a test can change the number of channels after the
    // constructor chose two.
    void Channels(int NumberOfSoundChannels) {
        auto settings = std::make_shared<SoundSettings>();
        settings->NumberOfSoundChannels = NumberOfSoundChannels;
        system.Initialize(settings, Scenes::Find<SoundStore>());
    }
    static float Heard(SoundSource* channel) { return channel->Object().Get<AudioPlayer>()->Volume(); }

    Diary diary;
    SoundSystem& system = SceneObject::Create("_SoundSystem").Add<SoundSystem>();
};

TEST_F(Sounds, WhenAllChannelsAreBusyTheOneThatEndsFirstIsInterrupted) {
    system.PlayClipAlias("long", false, 0, 0, diary.Writes("long"));
    SoundSource* second = system.PlayClipAlias("short", false, 0, 0, diary.Writes("interrupted"));
    // The sound is already on, so PlayOnce doesn't take a channel for it, and "short" keeps
    // playing.
    SoundSystem::PlayOnce("long");
    EXPECT_TRUE(system.IsPlayingSound("short"));
    // The second channel has one second left and the first three, so the second is taken. The
    // callback of the interrupted clip isn't called.
    EXPECT_EQ(system.PlayClipAlias("short", false, 0, 0, diary.Writes("short")), second);
    Step(3.1);
    EXPECT_EQ(diary.Take(), "short long");
}

TEST_F(Sounds, ABusyChannelQueuesOrDropsAsTheRequestSays) {
    Channels(1);
    SoundSystem::Play("short");
    system.PlayClipAlias("long", 1, 1, QueueBehaviour::Discard, 0, 0, diary.Writes("dropped"));
    SoundSource* channel = system.PlayClipAlias("long", 1, 1, QueueBehaviour::Queue, 0, 0, diary.Writes("queued"));
    // One second of "short" and then three of "long". The discarded request adds nothing and never
    // calls back.
    EXPECT_FLOAT_EQ(channel->TimeRemaining(), 4);
    Step(3.9);
    EXPECT_EQ(diary.Take(), "");
    Step(4);
    EXPECT_EQ(diary.Take(), "queued");
}

TEST_F(Sounds, VolumeIsTheRowsOrTheDefaultTimesTheMaster) {
    // The row of "short" says 0.2 but keeps useDefaults, so the default of 1 applies; "long" turns
    // the defaults off and uses its 0.5.
    SoundSource *byDefault = system.PlayClipAlias("short"), *own = system.PlayClipAlias("long");
    system.SetMasterSoundVolume(0.5f);
    EXPECT_EQ(Heard(byDefault), 0.5f);
    EXPECT_EQ(Heard(own), 0.25f);
    // The master is capped at 1: "long" reaches 0.5, not 1.
    system.SetMasterSoundVolume(2);
    EXPECT_EQ(Heard(own), 0.5f);
    // Here the second argument makes the clip ignore its row's volume and use the default.
    EXPECT_EQ(Heard(system.PlayClipAlias("long", true)), 1);
    EXPECT_EQ(system.GetSoundAliasVolume("unknown"), 1);
}

TEST_F(Sounds, AClipFadesInAndOutWithinItsLength) {
    // The clip lasts 3 seconds. Fading in takes 2 of them, up to the row's 0.5, and the 9 asked
    // for fading out are cut to the 1 that is left: 0.25 after 2.5 seconds and 0 at the end.
    SoundSource* channel = system.PlayClipAlias("long", false, 2, 9, diary.Writes("end"));
    for (const float volume : {0.125f, 0.25f, 0.375f, 0.5f, 0.25f, 0.0f}) {
        Step(0.5);
        EXPECT_NEAR(Heard(channel), volume, 0.02f);
    }
    Step(0.1);
    EXPECT_EQ(diary.Take(), "end");
}

TEST_F(Sounds, EveryFadeEnds) {
    for (const float master : {0.0f, 1.0f}) {
        for (const float time : {0.0f, 0.2f}) {
            for (const float target : {0.0f, 0.25f, 1.0f}) {
                system.SetMasterSoundVolume(master);
                SoundSource* channel = system.PlayClipAlias("long");
                system.FadeSound(channel, time, target, diary.Writes("faded"));
                Step(0.25);
                EXPECT_EQ(diary.Take(), "faded") << master << " " << time << " " << target;
                // Only a target of 1 leaves the channel audible, at the master's volume; 0 and
                // 0.25 both end in silence. A time of 0 must still call back.
                EXPECT_EQ(Heard(channel), target == 1 ? master : 0);
            }
        }
    }
}

TEST_F(Sounds, AFadingStopEndsWithItsClipAndCallsEachActionOnce) {
    system.PlayClipAlias("long", false, 0, 0.5f, diary.Writes("finished"));
    Step(1.5);
    // Half the clip is left, so the fade of 10 seconds can't finish. The stop then ends with the
    // clip at 3 seconds, and its callback comes before the clip's own.
    system.StopClipAlias("long", 10, diary.Writes("stopped"));
    Step(1.4);
    EXPECT_EQ(diary.Take(), "");
    Step(0.3);
    EXPECT_EQ(diary.Take(), "stopped finished");
}

TEST_F(Sounds, AnAliasPicksAmongItsRowsAndWhatIsMissingPlaysNothing) {
    std::set<const SoundParity*> picked;
    for (int i = 0; i < 40; ++i) picked.insert(system.GetSoundByAlias("either"));
    EXPECT_EQ(picked.size(), 2u);
    // Aliases are case-sensitive. A missing alias and a system without channels both return null
    // and log nothing.
    EXPECT_FALSE(system.PlayClipAlias("Short"));
    Channels(0);
    EXPECT_FALSE(system.PlayClipAlias("short"));
    EXPECT_THAT(LogLines("Alias"), testing::IsEmpty());
}

TEST_F(Sounds, ACutOrForeignFileIsNoClipAndOneErrorLine) {
    const std::string whole = Silence(1);
    // The first four sizes cut the header of 44 bytes; 100 keeps the header but only part of the
    // data. Each file is asked for twice and may log one error.
    for (const std::size_t size : {0, 11, 30, 43, 100}) {
        const std::string name = "cut" + std::to_string(size);
        WriteAsset("Sounds/" + name + ".wav", whole.substr(0, size));
        EXPECT_FALSE(system.PlayClipCustom(AudioClip(name)));
        EXPECT_FALSE(AudioClip(name));
        EXPECT_EQ(LogLines(name + ".wav").size(), 1u);
    }
}

TEST_F(Sounds, ALoopingTrackFadesInOnceAndGivesWayToAnyRequest) {
    MusicSource* music = system.PlayMusicAlias("theme", false, 0.5f, 0, diary.Writes("pass"));
    EXPECT_EQ(Heard(music), 0);
    Step(2.1);
    EXPECT_EQ(diary.Take(), "pass pass");
    // 0.1 seconds into the third pass the volume is still full, where a repeated fade of 0.5
    // seconds would give 0.2.
    EXPECT_EQ(Heard(music), 1);

    // A looping track would never end by itself, so even a queued request replaces it at once. The
    // theme queued after it has to wait for the 3 seconds of "long".
    system.PlayMusicCustom(AudioClip("long"), 1, false, 1, 0, 0, {}, QueueBehaviour::Queue);
    system.PlayMusicAlias("theme", 1, 1, LoopBehaviour::Loop, QueueBehaviour::Queue);
    EXPECT_FALSE(system.IsPlayingMusic("theme"));
    Step(5);
    EXPECT_TRUE(system.IsPlayingMusic("theme"));

    music->AddMusicToQueue(std::make_shared<MusicConfig>(AudioClip("long")));
    music->Next();
    EXPECT_EQ(music->LastClipPlayed->Clip.Name(), "long");
}

TEST_F(Sounds, ATrackThatIsStoppedAtItsEndDoesNotStartAgain) {
    // The callback stops the music at the very moment the loop would restart it; the stop has to
    // win.
    system.PlayMusicAlias("theme", false, 0, 0, {&system, [this] { system.musicSource->StopPlaying(); }});
    Step(1.5);
    EXPECT_FALSE(system.IsPlayingMusic("theme"));
}

TEST_F(Sounds, MusicFadesAndStopsAndCallsBackAlsoWithoutItsChannel) {
    SoundSource* channel = system.PlayMusicAlias("theme");
    system.FadeMusic(0.2f, 0.5f, diary.Writes("faded"));
    Step(0.3);
    EXPECT_EQ(Heard(channel), 0);
    system.StopMusic(0, diary.Writes("stopped"));
    EXPECT_FALSE(system.IsPlayingMusic("theme"));
    system.musicSource = nullptr;
    // Without a channel there is nothing to fade, but the callback still runs, so whoever waits
    // for the end isn't left hanging.
    system.StopMusic(1, diary.Writes("none"));
    EXPECT_EQ(diary.Take(), "faded stopped none");
}

TEST_F(Sounds, AButtonSoundsForThePressAloneAndRefusesWithASoundOfItsOwn) {
    auto& button = SceneObject::Create("button").Add<TButton>();
    button.sound_alias = "short";
    button.sound_alias_disabled = "long";
    Frames();
    button.OnPointerUp({});
    button.OnPointerClick({});
    EXPECT_FALSE(system.IsPlayingSound("short"));
    button.OnPointerDown({});
    EXPECT_TRUE(system.IsPlayingSound("short"));

    button.SetInteractable(false);
    button.OnPointerDown({});
    // A disabled button stays silent, although it has an alias for it, until sound_disabled is
    // set.
    EXPECT_FALSE(system.IsPlayingSound("long"));
    button.sound_disabled = true;
    button.sound_delay_disabled = 0.2f;
    button.OnPointerDown({});
    EXPECT_FALSE(system.IsPlayingSound("long"));
    Step(0.25);
    EXPECT_TRUE(system.IsPlayingSound("long"));
}

using SoundModule = GameTest;

TEST_F(SoundModule, StartsAtTheVolumeThatThePlayerSaved) {
    StartProcess();
    Step(1);
    Quit();
    // The first run created the save. It is edited after quitting, so that the game can't
    // overwrite the change.
    Json profile = ReadSave();
    profile.at("Settings").at("_masterSoundVolume") = 0.25;
    WriteSave("ProfileFile.dat", profile);

    Start();
    // The system can exist before its store is filled, so the wait also asks for the alias.
    ASSERT_TRUE(StepUntil([] { return SoundSystem::i() && SoundSystem::i()->GetSoundByAlias("click"); }));
    EXPECT_EQ(SoundSystem::i()->PlayClipAlias("click")->Object().Get<AudioPlayer>()->Volume(), 0.25f);
}

}  // namespace
}  // namespace zorvan
