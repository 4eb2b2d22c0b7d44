#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zorvan {

/// The sound in "Sounds/<name>.wav", or none. Cheap to copy; one name gives one shared set of samples.
class AudioClip {
public:
    AudioClip() = default;
    /// A missing or malformed file gives no clip, and one error line.
    explicit AudioClip(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;
    /// In seconds, at a pitch of 1.
    float Length() const;
    int SampleRate() const;
    std::span<const std::int16_t> Samples() const;

    static AudioClip FromText(std::string_view name) { return AudioClip(name); }
    const std::string& ToText() const { return Name(); }

private:
    struct Data;

    std::shared_ptr<const Data> data_;
};

}  // namespace zorvan
