/*
 * Loads mono 16-bit PCM wave files and shares their samples between clips. The first use of a name
 * reads and decodes its file into a table that lasts as long as the program, and later uses take
 * the pointer from there.
 */
#include "Engine/Sound/AudioClip.h"

#include <algorithm>
#include <bit>
#include <map>
#include <vector>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

namespace zorvan {
namespace {

struct Wave {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // The cast to an unsigned byte keeps values above 127 from spreading their sign over the
    // higher bits. The bytes 44 AC, in hex, give 0xAC44, which is 44100.
    for (std::size_t i = 0; i < bytes.size(); ++i) number |= std::uint32_t{std::uint8_t(bytes[i])} << 8 * i;
    return number;
}

/// Empty when the file has no whole chunk of that name.
std::string_view WaveChunk(std::string_view file, std::string_view name) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return {};
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = LittleEndian(file.substr(at + 4, 4));
        // Compares with what is left after the chunk's header, which the loop condition keeps from
        // going below zero. A chunk that claims more than the file holds ends the search.
        if (size > file.size() - at - 8) break;
        if (file.substr(at, 4) == name) return file.substr(at + 8, size);
        // Chunks start at even offsets, so one of 5 bytes is followed by a byte of padding: 8 + 5
        // + 1 = 14 bytes to the next.
        at += 8 + size + size % 2;
    }
    return {};
}

Result<Wave> DecodeWave(std::string_view file) {
    const std::string_view format = WaveChunk(file, "fmt "), data = WaveChunk(file, "data");
    if (format.size() < 16 || data.empty()) return Failure{"not a wave file"};
    const auto field = [format](int at, int size) { return static_cast<int>(LittleEndian(format.substr(at, size))); };
    const int encoding = field(0, 2), channels = field(2, 2), sampleRate = field(4, 4), bits = field(14, 2);
    if (encoding != 1 || channels != 1 || bits != 16 || sampleRate <= 0) return Failure{"not mono 16-bit PCM"};

    // Half a sample at the end is dropped: 5 bytes give 2 samples.
    Wave wave{sampleRate, std::vector<std::int16_t>(data.size() / 2)};
    static_assert(std::endian::native == std::endian::little);
    std::copy_n(data.data(), wave.samples.size() * 2, reinterpret_cast<char*>(wave.samples.data()));
    return wave;
}

}  // namespace

struct AudioClip::Data {
    std::string name;
    int sampleRate;
    std::vector<std::int16_t> samples;
};

AudioClip::AudioClip(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Data>> loaded;
    if (name.empty()) return;
    // A failure stays in the table as a null pointer, so a bad file is read and reported once, and
    // is not tried again.
    const auto [slot, isNew] = loaded.try_emplace(Assets::NormalKey(name));
    if (isNew) {
        const std::string path = "Sounds/" + slot->first + ".wav";
        const Result<std::string> file = Assets::Read(path);
        Result<Wave> wave = file ? DecodeWave(*file) : Failure{file.Reason()};
        if (wave) slot->second = std::make_shared<Data>(slot->first, wave->sampleRate, std::move(wave->samples));
        if (!wave) Log::Error(fmt::format("Cannot load {}: {}", path, wave.Reason()));
    }
    data_ = slot->second;
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

float AudioClip::Length() const {
    return data_ ? static_cast<float>(Samples().size()) / SampleRate() : 0;
}

int AudioClip::SampleRate() const {
    return data_ ? data_->sampleRate : 0;
}

std::span<const std::int16_t> AudioClip::Samples() const {
    return data_ ? data_->samples : std::span<const std::int16_t>();
}

}  // namespace zorvan
