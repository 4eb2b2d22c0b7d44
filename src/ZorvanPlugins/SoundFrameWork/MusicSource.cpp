#include "ZorvanPlugins/SoundFrameWork/SoundSource.h"

namespace zorvan {

void MusicSource::PlayClip(SoundRequest request) {
    if (request && InUse() && (!LastClipPlayed || LastLoops())) request->Queue = QueueBehaviour::NoQueue;
    SoundSource::PlayClip(std::move(request));
}

void MusicSource::CheckQueue(bool) {
    if (!LastLoops()) return SoundSource::CheckQueue(false);
    // A lone fade is for the start or the end of the whole run, not for every seam.
    SoundConfig& track = *LastClipPlayed;
    if (track.FadeInTime == 0 || track.FadeOutTime == 0) track.FadeInTime = track.FadeOutTime = 0;
    SoundSource::CheckQueue(true);
}

bool MusicSource::LastLoops() const {
    const auto* track = dynamic_cast<const MusicConfig*>(LastClipPlayed.get());
    return track && track->Loop;
}

}  // namespace zorvan
