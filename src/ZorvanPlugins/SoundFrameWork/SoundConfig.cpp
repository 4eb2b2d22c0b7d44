/*
 * Turns clips and stored rows into play requests, filling what is not given from the sound
 * system's defaults.
 */
#include "ZorvanPlugins/SoundFrameWork/SoundConfig.h"

#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

SoundConfig::SoundConfig(AudioClip clip, float volume, float pitch, float fadeIn, float fadeOut, QueueBehaviour queue,
                         Action onFinish, std::string alias)
    : Alias(std::move(alias)),
      Volume(volume),
      Pitch(pitch),
      Clip(std::move(clip)),
      FadeInTime(fadeIn),
      FadeOutTime(fadeOut),
      OnClipFinish(std::move(onFinish)),
      Queue(queue) {}

SoundConfig::SoundConfig(AudioClip clip) {
    const SoundSystem* system = SoundSystem::i();
    // The request then keeps no clip, and `SoundSource::PlayClip` ignores such a request.
    if (!system) return;
    Clip = std::move(clip);
    Volume = system->defaultVolume;
    Pitch = system->defaultPitch;
}

SoundConfig::SoundConfig(const SoundParity& row) : SoundConfig(row.clip) {
    // Set again because the delegated constructor leaves the clip out when there is no system.
    Clip = row.clip;
    Alias = row.Alias;
    // `Queue` stays `Use_Default` here, and the channel settles it when the request is played.
    if (row.useDefaults) return;
    Volume = row.volume;
    Pitch = row.pitch;
    Queue = row.queue;
}

MusicConfig::MusicConfig(const SoundConfig& sound, LoopBehaviour loop) : SoundConfig(sound) {
    // Without a system, a track left to the default loops.
    const bool byDefault = !SoundSystem::i() || SoundSystem::i()->defaultMusicLoop;
    Loop = loop == LoopBehaviour::Use_Default ? byDefault : loop == LoopBehaviour::Loop;
}

}  // namespace zorvan
