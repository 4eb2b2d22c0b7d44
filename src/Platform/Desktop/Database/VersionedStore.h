#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Result.h"

namespace zorvan::platform {

/// The moment at which an operation gives up.
class Deadline {
public:
    explicit Deadline(float seconds) : seconds_(seconds) {}

    float SecondsLeft() const { return seconds_ - std::chrono::duration<float>(Steady::now() - start_).count(); }
    bool HasPassed() const { return SecondsLeft() <= 0; }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point start_ = Steady::now();
    float seconds_;
};

/// Texts by key, each with a version that grows when it is written. Calls block, and come from one thread at a time.
class VersionedStore {
public:
    struct Row {
        std::string text;
        /// 0 for a key that is not there.
        std::int64_t version = 0;
    };
    using Rows = std::map<std::string, Row>;
    /// New texts by key. No text removes the key.
    using Changes = std::map<std::string, std::optional<std::string>>;

    virtual ~VersionedStore() = default;

    /// The rows from the key `from` up to, and without, the key `to`, in byte order.
    virtual Result<Rows> Range(const std::string& from, const std::string& to, Deadline deadline) = 0;
    /// Makes all of the changes, or none and answers false when the key `guard` is no longer at `version`.
    virtual Result<bool> Commit(const std::string& guard, std::int64_t version, const Changes& changes,
                                Deadline deadline) = 0;
};

}  // namespace zorvan::platform
