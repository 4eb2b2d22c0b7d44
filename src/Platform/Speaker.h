#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace zorvan::platform {

/// One clip being played. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
};

/// The sound device. Without one, voices are silent; the engine keeps the time of a clip itself.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Starts mono 16-bit samples. Never returns null.
    virtual std::unique_ptr<Voice> Play(std::span<const std::int16_t> samples, int sampleRate, float volume,
                                        float pitch) = 0;
};

}  // namespace zorvan::platform
