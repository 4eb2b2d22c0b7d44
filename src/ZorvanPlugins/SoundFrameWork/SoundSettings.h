#pragma once

#include <string>
#include <vector>

#include "Engine/Sound/AudioClip.h"

namespace zorvan {

class JsonFields;

/// What a busy channel does with a new request: `NoQueue` interrupts the clip that plays.
enum class QueueBehaviour { Use_Default, Queue, NoQueue, Discard };
enum class QueueBehaviour_default { Queue = 1, NoQueue, Discard };
enum class LoopBehaviour { Use_Default, Loop, NoLoop };

/// The channels and the defaults of the sound system.
struct SoundSettings {
    bool MusicChannel = true;
    int NumberOfSoundChannels = 5;
    float masterMusicVolume = 1, masterSoundVolume = 1;
    float defaultVolume = 1, defaultPitch = 1;
    QueueBehaviour_default defaultQueueBehaviour = QueueBehaviour_default::NoQueue;
    bool defaultMusicLoop = true;
    std::string MusicMixerGroup, NewSoundMixerGroup;

    void Fields(JsonFields& field);
};

/// One clip of an alias, and how to play it.
struct SoundParity {
    SoundParity() = default;
    explicit SoundParity(const AudioClip& clip) : Alias(clip.Name()), clip(clip) {}

    std::string Alias = "none";
    /// The system's defaults count, and not the row's own values.
    bool useDefaults = true;
    AudioClip clip;
    float volume = 1, pitch = 1;
    QueueBehaviour queue = QueueBehaviour::Use_Default;

    void Fields(JsonFields& field);
};

struct MusicParity : SoundParity {
    using SoundParity::SoundParity;

    LoopBehaviour loop = LoopBehaviour::Use_Default;

    void Fields(JsonFields& field);
};

/// Every sound and track of the game. An alias may have several rows.
struct SoundStoreSettings {
    std::vector<SoundParity> Sounds;
    std::vector<MusicParity> Musics;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
