/*
 * Notes each link in the service log before SDL hands it to the desktop, so one that fails to open
 * is logged too.
 */
#include "Platform/Desktop/Sharing/SystemLinks.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "Platform/Device.h"
#include "Platform/Logs.h"

namespace zorvan::platform {

void SystemLinks::Open(const std::string& url) {
    device.serviceLog->Record("link", "Open", {{"url", url}});
    if (opens_ && SDL_OpenURL(url.c_str()) != 0) device.log->Write(Severity::Warning, "Cannot open " + url);
}

}  // namespace zorvan::platform
