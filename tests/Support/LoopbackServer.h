#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Desktop/System/Descriptor.h"
#include "Platform/Http.h"

namespace zorvan {

/// A small HTTP server on a free port of this machine.
class LoopbackServer {
public:
    struct Request {
        std::string method, path;
        /// The header lines as they were sent.
        std::string headers;
        std::string body;
    };
    /// With no reply the request is left waiting.
    using Reply = std::optional<platform::HttpResponse>;
    /// Runs on the server's thread.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler);
    /// Gives every request the same reply.
    explicit LoopbackServer(Reply reply);
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    std::vector<Request> Requests() const;

private:
    void Serve();

    Handler handler_;
    platform::Descriptor listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::jthread thread_;
};

}  // namespace zorvan
