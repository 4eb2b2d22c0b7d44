#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/SoundFrameWork/SoundConfig.h"

namespace zorvan {

class AudioPlayer;

using ChangeVolumeHandler = Event<float>;

/// A channel: it plays one request at a time, and keeps those that wait. Its waits and fades count game time.
class SoundSource : public Component {
public:
    /// The request that is playing, or that played last.
    SoundRequest LastClipPlayed;
    std::vector<SoundRequest> Queue;

    virtual void Initialize(AudioPlayer& player, float initialMasterVolume, ChangeVolumeHandler& volumeChanged,
                            std::function<QueueBehaviour()> defaultQueueCallback);
    virtual void PlayClip(SoundRequest config);
    /// Skips to the first waiting request, if there is one.
    virtual void Next();
    /// Plays the last request again, or else the first waiting one.
    virtual void CheckQueue(bool loop);

    /// Also empties the queue, and calls nothing.
    void StopPlaying();
    /// Calls `OnFinish` and then the clip's own finish action.
    void StopPlaying(float FadeOut, Action OnFinish);
    /// To a lower volume it fades to silence; to any other it starts from silence.
    void FadeTo(float time, float volume, Action OnFadeFinish = {});

    bool InUse() const;
    /// Seconds until the channel is idle, queue included.
    float TimeRemaining() const;

    /// Without the master volume.
    float AudioVolume() const;
    void SetAudioVolume(float volume);
    void VolumeChange(float MasterVolume);

private:
    void Begin(SoundRequest config);
    void Interrupt();
    void Fade(float from, float to, float time, Action onFinish = {});
    Routine RunFade(float from, float to, float time, Action onFinish);
    Routine WaitForEnd(SoundRequest config);
    float ClipTimeLeft() const;
    void Report(std::string_view what, const SoundConfig& config) const;

    Handle<AudioPlayer> player_;
    float myMasterVolume = 1;
    RoutineHandle currentWait, currentFade;
    /// The current fade again, when it is one that ends in a stop.
    RoutineHandle stoppingFade_;
    std::function<QueueBehaviour()> GetDefaultQueueBehaviour;
};

/// The channel for music. A looping track plays again and again, and gives way to any new request.
class MusicSource : public SoundSource {
public:
    void PlayClip(SoundRequest request) override;
    void CheckQueue(bool loop) override;
    void AddMusicToQueue(std::shared_ptr<MusicConfig> request) { Queue.push_back(std::move(request)); }

private:
    bool LastLoops() const;
};

}  // namespace zorvan
