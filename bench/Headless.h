#pragma once

#include <string>

#include <unistd.h>

#include "App/Drive/Driver.h"

namespace zorvan {

/// The engine on a device with no window, an empty scene and a data folder of its own. Make one in each benchmark.
class Headless {
    struct Scratch {
        Path path = std::filesystem::temp_directory_path() / ("zorvan-bench-" + std::to_string(::getpid()));

        ~Scratch() { std::filesystem::remove_all(path); }
    } scratch_;

public:
    Driver driver{{.dataDir = scratch_.path, .width = 1080, .height = 1920, .eu = false}};
};

}  // namespace zorvan
