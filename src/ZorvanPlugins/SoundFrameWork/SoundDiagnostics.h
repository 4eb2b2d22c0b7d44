#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

/// Writes a line with one of `Log`'s operations while `SoundSystem::debug` is on. The null is for a caller that gives
/// up to return.
std::nullptr_t Diagnose(void (&write)(std::string_view), std::string_view pattern, const auto&... args) {
    if (SoundSystem::debug) write(Format(pattern, args...));
    return nullptr;
}

}  // namespace zorvan
