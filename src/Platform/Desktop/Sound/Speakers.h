#pragma once

#include <memory>

#include "Platform/Speaker.h"

namespace zorvan::platform {

/// Plays nothing.
class SilentSpeaker : public Speaker {
public:
    std::unique_ptr<Voice> Play(std::span<const std::int16_t>, int, float, float) override {
        return std::make_unique<SilentVoice>();
    }

private:
    struct SilentVoice : Voice {
        void SetVolume(float) override {}
        void SetPitch(float) override {}
    };
};

/// The computer's sound device. It opens in the background, and is silent until then or when there is none.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace zorvan::platform
