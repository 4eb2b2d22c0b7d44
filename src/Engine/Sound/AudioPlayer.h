#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Sound/AudioClip.h"
#include "Platform/Speaker.h"

namespace zorvan {

/// Plays one clip at a time, on real time, with or without a sound device.
class AudioPlayer : public Component {
public:
    AudioClip clip;
    /// The name of the group whose volume applies too; empty for none.
    std::string mixerGroup;

    static void SetGroupVolume(const std::string& group, float volume);

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// The speed of playing. Clips never run backwards: the sign is ignored.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    float HeardVolume() const;

    float volume_ = 1, pitch_ = 1;
    std::unique_ptr<platform::Voice> voice_;
    /// Of the clip that was started.
    float length_ = 0;
    /// The position at a moment of real time; a new pitch counts from there.
    float position_ = 0;
    double positionAt_ = 0;
};

}  // namespace zorvan
