/*
 * A small HTTP server for tests, which listens on a free loopback port and serves one connection
 * at a time on its own thread. Each complete request is recorded and then given to the handler,
 * whose reply is sent back. An empty reply leaves the client waiting on an open connection.
 * Destruction shuts the listener down, which ends the thread's loop.
 */
#include "Support/LoopbackServer.h"

#include <array>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>

namespace zorvan {
namespace {

bool ReceiveMore(int client, std::string& bytes) {
    std::array<char, 4096> block;
    // Zero means that the peer has closed its side, and a negative count is an error; both make
    // the caller give up.
    const ssize_t count = ::recv(client, block.data(), block.size(), 0);
    if (count > 0) bytes.append(block.data(), count);
    return count > 0;
}

std::optional<LoopbackServer::Request> ReceiveRequest(int client) {
    std::string bytes;
    std::size_t headEnd;
    // The search covers all bytes each time, since the blank line may be split between two blocks.
    while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos) {
        if (!ReceiveMore(client, bytes)) return {};
    }
    // The last block may already hold the start of the body; the 4 skips the blank line's own
    // bytes.
    LoopbackServer::Request request{.headers = bytes.substr(0, headEnd), .body = bytes.substr(headEnd + 4)};
    std::istringstream(request.headers) >> request.method >> request.path;
    const char* length = ::strcasestr(request.headers.c_str(), "content-length:");
    // Without the header, the body is just what arrived together with the head. `length` points
    // into `headers`, which must not change during this loop.
    while (length && request.body.size() < std::stoul(std::strchr(length, ':') + 1)) {
        if (!ReceiveMore(client, request.body)) return {};
    }
    return request;
}

void SendResponse(int client, const platform::HttpResponse& response) {
    std::ostringstream text;
    text << "HTTP/1.1 " << response.status << " -\r\nConnection: close\r\nContent-Length: " << response.body.size();
    // Each header starts with the line break that ends the line before it, so the blank line below
    // closes the head even when there are none.
    for (const auto& [name, value] : response.headers) text << "\r\n" << name << ": " << value;
    text << "\r\n\r\n" << response.body;
    ::send(client, text.view().data(), text.view().size(), MSG_NOSIGNAL);
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)), listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, which asks the system for a free one. `getsockname` then writes
    // the chosen port back into this struct.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener_.Number(), generic, size) || ::listen(listener_.Number(), SOMAXCONN) ||
        ::getsockname(listener_.Number(), generic, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // Starts last, when the socket is listening and the port is known.
    thread_ = std::jthread([this] { Serve(); });
}

LoopbackServer::LoopbackServer(Reply reply) : LoopbackServer(Handler([reply](const Request&) { return reply; })) {}

// Wakes the thread from `accept4`, which then fails and ends the loop. Without this, joining the
// thread would wait forever.
LoopbackServer::~LoopbackServer() {
    ::shutdown(listener_.Number(), SHUT_RDWR);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::Serve() {
    std::vector<platform::Descriptor> waiting;
    while (platform::Descriptor client{::accept4(listener_.Number(), nullptr, nullptr, SOCK_CLOEXEC)}) {
        const std::optional<Request> request = ReceiveRequest(client.Number());
        // A client that left before its request was complete is neither recorded nor answered.
        if (!request) continue;
        {
            // The lock is released before the handler runs, so a handler may call `Requests()`
            // without a deadlock. A request is on record before its reply is sent.
            const std::lock_guard lock(mutex_);
            requests_.push_back(*request);
        }
        if (const Reply reply = handler_(*request)) {
            SendResponse(client.Number(), *reply);
        } else {
            // Keeps the connection open until the loop ends, so the client sees a server that
            // stays silent and not one that hangs up.
            waiting.push_back(std::move(client));
        }
    }
}

}  // namespace zorvan
