#pragma once

#include <span>
#include <string>

namespace zorvan::platform {

/// Puts the frames of a call stack into words. The reader of the debug sections keeps the sections it has mapped and
/// all it has parsed for as long as its process lives, some 70 MiB for this game; so a child process that lives only
/// for the naming does the reading, and hands back the words.
class FrameNamer {
public:
    /// One line a frame: its function, then its file and line, or else its library. A frame that could not be named
    /// shows its address.
    static std::string Describe(std::span<const void* const> frames);
};

}  // namespace zorvan::platform
