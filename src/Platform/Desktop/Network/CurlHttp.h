#pragma once

#include <atomic>

#include "Platform/Dispatcher.h"
#include "Platform/Http.h"

namespace zorvan::platform {

/// Which hosts a request may go to. Any other fails at once.
enum class NetworkReach { None, Loopback, Everywhere };

/// HTTP through libcurl, on the dispatcher's threads, which have to end before this object does.
class CurlHttp : public Http {
public:
    CurlHttp(Dispatcher& dispatcher, NetworkReach reach) : dispatcher_(dispatcher), reach_(reach) {}

    bool IsReachable() const override { return reach_ != NetworkReach::None; }
    Cancel Send(HttpRequest request, Completion<HttpResponse> done) override;
    Result<HttpResponse> SendAndWait(const HttpRequest& request) override;

    /// Ends every request, now and from now on, so that quitting waits for no server.
    void CancelAll() { closing_ = true; }

private:
    Result<HttpResponse> Perform(const HttpRequest& request, const std::atomic<bool>& cancelled);

    Dispatcher& dispatcher_;
    const NetworkReach reach_;
    std::atomic<bool> closing_ = false;
};

}  // namespace zorvan::platform
