#include "Platform/Desktop/Network/CurlLibrary.h"

#include <csignal>

namespace zorvan::platform {
namespace {

CurlLibrary curl;

}  // namespace

Result<> LoadCurl() {
    static const Result<> loaded = []() -> Result<> {
        LateLibrary library("libcurl.so.4");
#define ZORVAN_FIND(name) library.Find(curl.name, #name);
        ZORVAN_CURL_FUNCTIONS(ZORVAN_FIND)
#undef ZORVAN_FIND
        if (!library.Problem().empty()) return Failure{library.Problem()};
        // A server that hangs up in the middle of TLS must not end the game.
        std::signal(SIGPIPE, SIG_IGN);
        curl.curl_global_init(CURL_GLOBAL_DEFAULT);
        return {};
    }();
    return loaded;
}

const CurlLibrary& Curl() {
    return curl;
}

}  // namespace zorvan::platform
