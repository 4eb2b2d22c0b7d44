#include "Platform/Desktop/System/BoundedRead.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>

#include "Platform/Desktop/System/Descriptor.h"

namespace zorvan::platform {
namespace {

using Steady = std::chrono::steady_clock;

Failure Cannot(const Path& path, const std::string& cause) {
    return {"cannot read " + path.string() + ": " + cause};
}

/// Waits until more can be read or the time is up. False when it is up.
bool AwaitBytes(const Descriptor& file, Steady::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now());
    if (left.count() <= 0) return false;
    pollfd wait{.fd = file.Number(), .events = POLLIN, .revents = 0};
    return ::poll(&wait, 1, static_cast<int>(left.count())) >= 0 || errno == EINTR;
}

}  // namespace

Result<std::string> ReadWithin(const Path& path, std::size_t maxBytes, float seconds) {
    const auto deadline =
        Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<float>(seconds));
    // Opened the usual way, a pipe would wait for a writer before any time-out could begin.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) return Cannot(path, std::generic_category().message(errno));
    std::string bytes;
    std::array<char, 1 << 16> block;
    for (;;) {
        // One byte beyond the cap tells a document of exactly the cap from a larger one.
        const std::size_t wanted = std::min(block.size(), maxBytes + 1 - bytes.size());
        const ssize_t count = ::read(file.Number(), block.data(), wanted);
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(block.data(), count);
            if (bytes.size() > maxBytes) return Cannot(path, fmt::format("it is larger than {} bytes", maxBytes));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!AwaitBytes(file, deadline)) return Cannot(path, fmt::format("it did not end within {} s", seconds));
        } else if (errno != EINTR) {
            return Cannot(path, std::generic_category().message(errno));
        }
    }
}

}  // namespace zorvan::platform
