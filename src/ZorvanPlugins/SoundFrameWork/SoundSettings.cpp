/*
 * Pairs each member of the sound settings with its JSON key. The keys are plain strings, so
 * renaming a member leaves the data format alone, while changing a key breaks the match with
 * existing data.
 */
#include "ZorvanPlugins/SoundFrameWork/SoundSettings.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {

void SoundSettings::Fields(JsonFields& field) {
    field("MusicChannel", MusicChannel);
    field("NumberOfSoundChannels", NumberOfSoundChannels);
    field("masterMusicVolume", masterMusicVolume);
    field("masterSoundVolume", masterSoundVolume);
    field("defaultVolume", defaultVolume);
    field("defaultPitch", defaultPitch);
    field("defaultQueueBehaviour", defaultQueueBehaviour);
    field("defaultMusicLoop", defaultMusicLoop);
    field("MusicMixerGroup", MusicMixerGroup);
    field("NewSoundMixerGroup", NewSoundMixerGroup);
}

void SoundParity::Fields(JsonFields& field) {
    field("Alias", Alias);
    field("useDefaults", useDefaults);
    field("clip", clip);
    field("volume", volume);
    field("pitch", pitch);
    field("queue", queue);
}

void MusicParity::Fields(JsonFields& field) {
    // `Fields` is not virtual, and this one hides the base's, so the fields shared with sounds
    // have to be listed by this explicit call.
    SoundParity::Fields(field);
    field("loop", loop);
}

void SoundStoreSettings::Fields(JsonFields& field) {
    field("Sounds", Sounds);
    field("Musics", Musics);
}

}  // namespace zorvan
