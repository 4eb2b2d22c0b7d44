#include "Platform/Desktop/Network/CurlLibrary.h"

#include <csignal>

namespace zorvan::platform {

Result<> LoadCurl() {
    static const Result<> loaded = []() -> Result<> {
        const Result<>& found = LoadLate<CurlLibrary>(
            "libcurl.so.4", [](LateLibrary& library, CurlLibrary& table) { ZORVAN_CURL_FUNCTIONS(ZORVAN_FIND_LATE) });
        if (!found) return found;
        // A server that hangs up in the middle of TLS must not end the game.
        std::signal(SIGPIPE, SIG_IGN);
        Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
        return {};
    }();
    return loaded;
}

const CurlLibrary& Curl() {
    return LateTable<CurlLibrary>();
}

}  // namespace zorvan::platform
