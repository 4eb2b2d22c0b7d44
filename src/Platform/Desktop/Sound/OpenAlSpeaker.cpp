/*
 * Plays mono 16-bit sounds through OpenAL, which is loaded at run time. OpenSpeaker quietens the
 * libraries and then starts OpenOutput on a background thread, whose shared future yields the open
 * device and context, or null. Once that result is there, Play makes a voice with a buffer and a
 * source of its own; before then, or on failure, it gives a silent one.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include "Platform/Desktop/Sound/Speakers.h"
#include "Platform/Desktop/System/LateLibrary.h"

namespace zorvan::platform {
namespace {

// clang-format off
#define ZORVAN_OPENAL_FUNCTIONS(X) \
    X(alBufferData) \
    X(alDeleteBuffers) \
    X(alDeleteSources) \
    X(alGenBuffers) \
    X(alGenSources) \
    X(alSourcePlay) \
    X(alSourcef) \
    X(alSourcei) \
    X(alcCloseDevice) \
    X(alcCreateContext) \
    X(alcDestroyContext) \
    X(alcMakeContextCurrent) \
    X(alcOpenDevice)
// clang-format on

/// The functions of OpenAL that we call. It is loaded while the sound device opens, beside the game's start.
struct OpenAlLibrary {
    ZORVAN_OPENAL_FUNCTIONS(ZORVAN_LATE_FUNCTION)
};

// Its pointers are null until OpenOutput has loaded the library, so call through it only once
// there is an output.
const OpenAlLibrary& al = LateTable<OpenAlLibrary>();

/// The open device. Voices share it, so that one may outlive the speaker.
struct SoundOutput {
    LateOwned<ALCdevice, &OpenAlLibrary::alcCloseDevice> device;
    LateOwned<ALCcontext, &OpenAlLibrary::alcDestroyContext> context;

    // The context must go before its device. This body first makes no context current, then the
    // members are destroyed in reverse order: context, then device.
    ~SoundOutput() { al.alcMakeContextCurrent(nullptr); }
};

/// Null without OpenAL or a sound device.
std::shared_ptr<SoundOutput> OpenOutput() {
    const Result<>& loaded = LoadLate<OpenAlLibrary>(
        "libopenal.so.1", [](LateLibrary& library, OpenAlLibrary& table) { ZORVAN_OPENAL_FUNCTIONS(ZORVAN_FIND_LATE) });
    if (!loaded) return nullptr;
    auto output = std::make_shared<SoundOutput>();
    output->device.reset(al.alcOpenDevice(nullptr));
    if (output->device) output->context.reset(al.alcCreateContext(output->device.get(), nullptr));
    return output->context && al.alcMakeContextCurrent(output->context.get()) ? output : nullptr;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Having no sound card is no error, but OpenAL and ALSA would fill the terminal over it.
void QuietenLibraries() {
    ::setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up among the libraries already visible to the process, so that the game need not link
    // ALSA. Without it this step is skipped.
    if (void* setHandler = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
    }
}

class OpenAlVoice : public Voice {
public:
    OpenAlVoice(std::shared_ptr<SoundOutput> output, std::span<const std::int16_t> samples, int sampleRate)
        : output_(std::move(output)) {
        al.alGenBuffers(1, &buffer_);
        // OpenAL copies the samples, so the span need only last through this call. The size is in
        // bytes: 100 samples make 200.
        al.alBufferData(buffer_, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                        sampleRate);
        al.alGenSources(1, &source_);
        al.alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    }
    ~OpenAlVoice() override {
        // The source goes first, as OpenAL refuses to delete a buffer that a source still uses.
        al.alDeleteSources(1, &source_);
        al.alDeleteBuffers(1, &buffer_);
    }

    void Start() { al.alSourcePlay(source_); }
    void SetVolume(float volume) override { al.alSourcef(source_, AL_GAIN, std::max(volume, 0.f)); }
    void SetPitch(float pitch) override { al.alSourcef(source_, AL_PITCH, std::max(pitch, 0.f)); }

private:
    // Released after the destructor's body, so the context still exists while the source and
    // buffer are deleted.
    std::shared_ptr<SoundOutput> output_;
    ALuint buffer_ = 0, source_ = 0;
};

class OpenAlSpeaker : public SilentSpeaker {
public:
    std::unique_ptr<Voice> Play(std::span<const std::int16_t> samples, int sampleRate, float volume,
                                float pitch) override {
        // A wait of zero seconds only asks, so Play never blocks on a device that is still
        // opening. A sound that comes too early stays silent and is not played later.
        if (output_.wait_for(std::chrono::seconds(0)) != std::future_status::ready || !output_.get()) {
            return SilentSpeaker::Play(samples, sampleRate, volume, pitch);
        }
        auto voice = std::make_unique<OpenAlVoice>(output_.get(), samples, sampleRate);
        voice->SetVolume(volume);
        voice->SetPitch(pitch);
        voice->Start();
        return voice;
    }

private:
    // Shared, because each sound calls `get` again. As it comes from std::async, destroying the
    // speaker waits for an opening still under way.
    std::shared_future<std::shared_ptr<SoundOutput>> output_ = std::async(std::launch::async, OpenOutput);
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
    QuietenLibraries();
    return std::make_unique<OpenAlSpeaker>();
}

}  // namespace zorvan::platform
