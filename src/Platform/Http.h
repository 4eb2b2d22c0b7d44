#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Platform/Result.h"

namespace zorvan::platform {

struct HttpRequest {
    /// Only http and https are spoken, redirects included.
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> body;
    std::map<std::string, std::string> headers;
    float timeoutSeconds = 10;
    std::size_t maxBytes = 5 << 20;
};

struct HttpResponse {
    int status = 0;
    /// Names are in lower case.
    std::map<std::string, std::string> headers;
    std::string body;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// An HTTP client that checks certificates. Any status is a response; a failure means that none arrived.
class Http {
public:
    /// Ends a request early; its completion then reports a failure.
    using Cancel = std::function<void()>;

    /// The reason of the failure when a request ran out of time.
    static constexpr auto TimedOut = "Timeout: no answer in time";

    virtual ~Http() = default;

    /// Whether the device has a network at all.
    virtual bool IsReachable() const = 0;
    virtual Cancel Send(HttpRequest request, Completion<HttpResponse> done) = 0;
    /// For background threads only.
    virtual Result<HttpResponse> SendAndWait(const HttpRequest& request) = 0;
};

}  // namespace zorvan::platform
