/*
 * Carries out HTTP requests, on a dispatcher thread for `Send` and on the caller's own for
 * `SendAndWait`. Both end in `Perform`, which refuses when there is no reach, loads libcurl and
 * then blocks in a single transfer. That transfer stops once its own flag or the shared `closing_`
 * is set.
 */
#include "Platform/Desktop/Network/CurlHttp.h"

#include <memory>

#include "Platform/Desktop/Network/Transfer.h"

namespace zorvan::platform {

Http::Cancel CurlHttp::Send(HttpRequest request, Completion<HttpResponse> done) {
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    dispatcher_.Offload([this, cancelled, request = std::move(request), done = std::move(done)]() mutable {
        dispatcher_.Post([cancelled, result = Perform(request, *cancelled), done = std::move(done)]() mutable {
            // The caller may cancel after the transfer has ended but before this runs. `done` is
            // still called then, with a failure.
            if (*cancelled) result = Failure{Transfer::CancelledReason};
            if (done) done(std::move(result));
        });
    });
    return [cancelled] { *cancelled = true; };
}

Result<HttpResponse> CurlHttp::SendAndWait(const HttpRequest& request) {
    return Perform(request, closing_);
}

Result<HttpResponse> CurlHttp::Perform(const HttpRequest& request, const std::atomic<bool>& cancelled) {
    if (!IsReachable()) return Failure{"the network is unreachable"};
    if (Result<> loaded = LoadCurl(); !loaded) return Failure{loaded.Reason()};
    return Transfer(request, reach_ == NetworkReach::Loopback).Run([&] { return cancelled || closing_; });
}

}  // namespace zorvan::platform
