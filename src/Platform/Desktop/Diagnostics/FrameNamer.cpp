#include "Platform/Desktop/Diagnostics/FrameNamer.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <backtrace.h>
#include <boost/core/demangle.hpp>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorvan::platform {
namespace {

/// A child that takes longer has hung, and is given up.
constexpr std::chrono::seconds MostNamingTime{10};

/// What the child finds for a frame, in the reader's own tables.
struct Found {
    const char* function = nullptr;
    const char* file = nullptr;
    int line = 0;
};

void IgnoreError(void*, const char*, int) {}

int OnSourceLine(void* data, std::uintptr_t, const char* file, int line, const char* function) {
    // Called for each function inlined at the frame, the outermost last: that is the function the frame belongs to.
    auto& found = *static_cast<Found*>(data);
    if (file) found.file = file;
    if (function) found.function = function;
    found.line = line;
    return 0;
}

void OnSymbol(void* data, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
    if (name) static_cast<Found*>(data)->function = name;
}

/// Writes `text` with its closing zero.
void Send(int out, const char* text) {
    for (std::size_t left = std::strlen(text) + 1; left > 0;) {
        const ssize_t sent = ::write(out, text, left);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) ::_exit(1);
        text += sent;
        left -= sent;
    }
}

/// Runs in the child. Only the thread that forked lives on there, and another thread may have held the allocator's
/// lock at that moment, so nothing here allocates: the reader takes its memory straight from the system.
[[noreturn]] void NameInChild(std::span<const void* const> frames, int out) {
    backtrace_state* const state = backtrace_create_state(nullptr, 0, &IgnoreError, nullptr);
    for (const void* frame : frames) {
        Found found;
        const auto pc = reinterpret_cast<std::uintptr_t>(frame);
        if (state) backtrace_pcinfo(state, pc, &OnSourceLine, &IgnoreError, &found);
        if (state && !found.function) backtrace_syminfo(state, pc, &OnSymbol, &IgnoreError, &found);
        char line[16] = {};
        std::to_chars(line, line + sizeof line - 1, found.line);
        Send(out, found.function ? found.function : "");
        Send(out, found.file ? found.file : "");
        Send(out, line);
    }
    ::_exit(0);
}

/// All that comes out of `in` until it closes, or until the time runs out.
std::string ReadAll(int in) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + MostNamingTime;
    std::string text;
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{in, POLLIN, 0};
        const int polled = left > 0 ? ::poll(&ready, 1, static_cast<int>(left)) : 0;
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return text;
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return text;
        text.append(buffer, got);
    }
}

/// For each frame its function, file and line, each closed by a zero; cut short where the child failed.
std::string NamedByChild(std::span<const void* const> frames) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        NameInChild(frames, ends[1]);
    }
    ::close(ends[1]);
    std::string named = child > 0 ? ReadAll(ends[0]) : "";
    ::close(ends[0]);
    if (child > 0) {
        // It has ended, unless it hung.
        ::kill(child, SIGKILL);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    return named;
}

std::string FrameLine(const void* frame, std::string_view function, std::string_view file, std::string_view line) {
    std::string text;
    if (function.empty()) {
        char address[2 + 2 * sizeof frame + 1];
        std::snprintf(address, sizeof address, "%p", frame);
        text = address;
    } else {
        text = boost::core::demangle(std::string(function).c_str());
    }
    if (!file.empty() && !line.empty() && line != "0") return text.append(" at ").append(file).append(":").append(line);
    Dl_info library{};
    if (::dladdr(frame, &library) && library.dli_fname && *library.dli_fname)
        text.append(" in ").append(library.dli_fname);
    return text;
}

}  // namespace

std::string FrameNamer::Describe(std::span<const void* const> frames) {
    const std::string named = NamedByChild(frames);
    std::vector<std::string_view> fields;
    for (std::size_t start = 0, end; (end = named.find('\0', start)) != std::string::npos; start = end + 1)
        fields.emplace_back(named.data() + start, end - start);
    std::string text;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const bool isNamed = 3 * index + 2 < fields.size();
        text += isNamed ? FrameLine(frames[index], fields[3 * index], fields[3 * index + 1], fields[3 * index + 2])
                        : FrameLine(frames[index], {}, {}, {});
        text += '\n';
    }
    return text;
}

}  // namespace zorvan::platform
