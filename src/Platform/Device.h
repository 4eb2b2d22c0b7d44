#pragma once

#include <string>
#include <vector>

#include "Platform/FileSystem.h"

namespace zorvan::platform {

class Clock;
class Dispatcher;
class EngineLog;
class Graphics;
class Http;
class ServiceLog;
class Speaker;
class Typesetter;
class Window;

/// What the game may know about the phone it runs on.
struct DeviceFacts {
    /// Saves and other private files.
    Path dataFolder;
    /// Files that may vanish between runs.
    Path cacheFolder;
    /// Searched in order for an asset.
    std::vector<Path> assetFolders;
    /// As in "pt_BR".
    std::string locale = "en_US";
    /// The page whose date header tells the time.
    std::string timeUrl = "https://www.example.org/";
    /// How the phone describes its system, as in "Android OS 13 / API-33 (TQ3A)".
    std::string operatingSystem = "Android OS 13 / API-33";
    bool autoRotate = false;
    /// The game runs with `--dev`.
    bool developer = false;
};

/// The phone as the layers above see it. The app fills in every member before the first frame and owns the objects.
struct Device {
    DeviceFacts facts;
    Clock* clock = nullptr;
    Dispatcher* dispatcher = nullptr;
    EngineLog* log = nullptr;
    FileSystem* files = nullptr;
    Graphics* graphics = nullptr;
    Http* http = nullptr;
    ServiceLog* serviceLog = nullptr;
    Speaker* speaker = nullptr;
    Typesetter* typesetter = nullptr;
    Window* window = nullptr;
};

/// The one device of this process. Tests swap single members.
inline Device device;

}  // namespace zorvan::platform
