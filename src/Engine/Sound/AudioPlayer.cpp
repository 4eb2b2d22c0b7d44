/*
 * Starts voices on the device's speaker, but works out the playing position by itself, from a
 * position noted at a moment of real time. Without a voice nothing counts as playing and the
 * position is zero.
 */
#include "Engine/Sound/AudioPlayer.h"

#include <map>

#include "Engine/Core/Math.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {
std::map<std::string, float> groupVolumes;
}

void AudioPlayer::SetGroupVolume(const std::string& group, float volume) {
    groupVolumes[group] = Clamp01(volume);
}

void AudioPlayer::Play() {
    Stop();
    if (!clip || !IsLive()) return;
    length_ = clip.Length();
    position_ = 0;
    positionAt_ = Time::Real();
    voice_ = platform::device.speaker->Play(clip.Samples(), clip.SampleRate(), HeardVolume(), std::abs(pitch_));
}

void AudioPlayer::Stop() {
    voice_.reset();
}

bool AudioPlayer::IsPlaying() const {
    return voice_ && Position() < length_;
}

float AudioPlayer::Position() const {
    if (!voice_) return 0;
    return std::min(position_ + static_cast<float>(Time::Real() - positionAt_) * std::abs(pitch_), length_);
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (voice_) voice_->SetVolume(HeardVolume());
}

void AudioPlayer::SetPitch(float pitch) {
    // The time so far must be counted at the old pitch, so this comes before the change. After 2
    // seconds at pitch 1, another second at pitch 2 gives position 2 + 1 * 2 = 4.
    position_ = Position();
    positionAt_ = Time::Real();
    pitch_ = pitch;
    if (voice_) voice_->SetPitch(std::abs(pitch_));
}

void AudioPlayer::OnFrame() {
    // The volume of the group may have changed. A voice that has ended by our clock is left to ring out by its own.
    if (IsPlaying()) voice_->SetVolume(HeardVolume());
}

float AudioPlayer::HeardVolume() const {
    const auto group = groupVolumes.find(mixerGroup);
    // A group whose volume was never set leaves the player's own as it is.
    return group == groupVolumes.end() ? volume_ : volume_ * group->second;
}

}  // namespace zorvan
