#pragma once

#include <string_view>
#include <vector>

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSource.h"

namespace zorvan {

class SoundStore;

/// Plays sounds on a fixed set of channels, and music on one more. The operations that play answer the channel, or
/// null when there is nothing to play or nowhere to play it. It has its own copy of each of its settings.
class SoundSystem : public Singleton<SoundSystem>, public SoundSettings {
public:
    static constexpr auto prefsPathFromResources = "SoundSystemSettings";
    /// Any pitch below -3 stands for `defaultPitch`.
    static constexpr float UseDefaultPitch = -4;
    /// Switches the diagnostic lines on.
    static inline bool debug = false;

    /// All that a screen needs. Does nothing for an empty or unknown alias, or before the module has started.
    static void Play(std::string_view alias);
    /// The same, unless that sound is playing.
    static void PlayOnce(std::string_view alias);

    SoundSystem() { isPersistent = true; }

    std::vector<Handle<SoundSource>> sources;
    Handle<MusicSource> musicSource;
    /// The objects of all channels.
    std::vector<Handle<SceneObject>> childs;
    Handle<SoundStore> soundStore;
    std::shared_ptr<SoundSettings> settings;
    ChangeVolumeHandler OnSoundMasterVolumeChanged, OnMusicMasterVolumeChanged;

    /// Takes over the settings and builds the channels.
    void Initialize(std::shared_ptr<SoundSettings> asset, SoundStore* store);
    void ReDoSettings();
    QueueBehaviour GetDefaultBehaviour() const { return static_cast<QueueBehaviour>(defaultQueueBehaviour); }

    float MasterSoundVolume() const { return masterSoundVolume; }
    float MasterMusicVolume() const { return masterMusicVolume; }
    void SetMasterSoundVolume(float volume);
    void SetMasterMusicVolume(float volume);
    void InitializeVolumes(float soundVolume, float musicVolume);

    /// A random row of the alias, or null.
    const SoundParity* GetSoundByAlias(std::string_view alias) const;
    const MusicParity* GetMusicByAlias(std::string_view alias) const;
    std::vector<const SoundParity*> GetAllSoundByAlias(std::string_view alias) const;
    /// `defaultVolume` for an unknown alias.
    float GetSoundAliasVolume(std::string_view alias) const;

    /// The first idle channel, or else the one that will be idle first.
    SoundSource* GetFreeAudioSource() const;
    SoundSource* SearchSoundSourcePlayingThisAlias(std::string_view alias) const;
    bool IsPlayingSound(std::string_view Alias) const { return SearchSoundSourcePlayingThisAlias(Alias) != nullptr; }

    SoundSource* PlayClipCustom(SoundRequest config);
    SoundSource* PlayClipCustom(const AudioClip& clip) { return PlayClipCustom(clip, defaultVolume); }
    SoundSource* PlayClipCustom(const AudioClip& clip, float volumen, float pitch = UseDefaultPitch,
                                float fadeInTime = 0, float fadeOutTime = 0, Action onFinish = {},
                                QueueBehaviour queue = {});
    SoundSource* PlayClipAlias(std::string_view Alias, bool UseDefaultValues = false, float fadeIn = 0,
                               float fadeOut = 0, Action OnFinish = {});
    SoundSource* PlayClipAlias(std::string_view Alias, float volume, float pitch, QueueBehaviour queue = {},
                               float fadeIn = 0, float fadeOut = 0, Action OnFinish = {});
    SoundSource* PlayClipAliasOnce(std::string_view Alias, bool UseDefaultValues = false, float fadeIn = 0,
                                   float fadeOut = 0, Action OnFinish = {});
    void FadeSound(SoundSource* source, float time, float targetVolume, Action Onfinish = {});
    /// False when no channel plays the alias.
    bool FadeSound(std::string_view Alias, float time, float targetVolume, Action Onfinish = {});
    /// Stops the first channel that plays the clip.
    void StopClip(const AudioClip& clip, float fadeOut = 0, Action OnFinish = {});
    void StopClipAlias(std::string_view alias, float fadeOut = 0, Action OnFinish = {});

    MusicSource* PlayMusicCustom(std::shared_ptr<MusicConfig> musicConfig);
    MusicSource* PlayMusicCustom(const AudioClip& clip) { return PlayMusicCustom(clip, defaultVolume); }
    MusicSource* PlayMusicCustom(const AudioClip& clip, float volumen) {
        return PlayMusicCustom(clip, volumen, defaultMusicLoop);
    }
    MusicSource* PlayMusicCustom(const AudioClip& clip, float volumen, bool loop, float pitch = UseDefaultPitch,
                                 float fadeInTime = 0, float fadeOutTime = 0, Action onFinish = {},
                                 QueueBehaviour queue = {});
    MusicSource* PlayMusicAlias(std::string_view Alias, bool UseDefaultValues = false, float fadeIn = 0,
                                float fadeOut = 0, Action OnFinish = {});
    MusicSource* PlayMusicAlias(std::string_view Alias, float volume, float pitch, LoopBehaviour loop = {},
                                QueueBehaviour queue = {}, float fadeIn = 0, float fadeOut = 0, Action OnFinish = {});
    bool IsPlayingMusic(std::string_view Alias) const;
    void StopMusic(float fadeOut = 0, Action OnFinish = {});
    void FadeMusic(float time, float targetVolume, Action OnFinish = {});

private:
    void BuildChannels();
    void Connect(SoundSource& channel, const std::string& mixerGroup, float volume, ChangeVolumeHandler& changed);
    const SoundStore* Store() const;
    float PitchOrDefault(float pitch) const { return pitch < -3 ? defaultPitch : pitch; }
};

}  // namespace zorvan
