#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Callback.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSettings.h"

namespace zorvan {

/// One request to play a clip.
struct SoundConfig {
    SoundConfig() = default;
    SoundConfig(AudioClip clip, float volume, float pitch, float fadeIn, float fadeOut, QueueBehaviour queue,
                Action onFinish, std::string alias);
    /// With the system's defaults. Without a system it has no clip.
    explicit SoundConfig(AudioClip clip);
    explicit SoundConfig(const SoundParity& row);
    virtual ~SoundConfig() = default;

    std::string Alias;
    float Volume = 1, Pitch = 1;
    AudioClip Clip;
    float FadeInTime = 0, FadeOutTime = 0;
    /// Not called for a clip that is interrupted or dropped.
    Action OnClipFinish;
    QueueBehaviour Queue = QueueBehaviour::Use_Default;

    void FireOnClipFinish() const { OnClipFinish(); }
};

/// A request to play a track, which may start again at its end.
struct MusicConfig : SoundConfig {
    explicit MusicConfig(const SoundConfig& sound = {}, LoopBehaviour loop = LoopBehaviour::Use_Default);
    explicit MusicConfig(AudioClip clip) : MusicConfig(SoundConfig(std::move(clip))) {}
    explicit MusicConfig(const MusicParity& row)
        : MusicConfig(SoundConfig(row), row.useDefaults ? LoopBehaviour::Use_Default : row.loop) {}

    bool Loop;
};

/// Channels share a request with whoever made it, and write into it what they settle: its policy and its fades.
using SoundRequest = std::shared_ptr<SoundConfig>;

}  // namespace zorvan
