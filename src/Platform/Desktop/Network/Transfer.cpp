/*
 * Takes one request through libcurl: the constructor sets every option, `Run` drives the transfer
 * to its end, and `Outcome` turns libcurl's verdict into a response or a reason. While it runs,
 * libcurl calls back into the object to hand over the body and, when only loopback is allowed, to
 * ask about each host. A callback that wants to stop leaves its reason in `refusal_` and returns a
 * value that makes libcurl fail. The request is held by reference and has to outlive the object.
 */
#include "Platform/Desktop/Network/Transfer.h"

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>

namespace zorvan::platform {
namespace {

// The host is taken out by libcurl's own parser, so that it is read here as the transfer reads it.
// An address that cannot be parsed counts as foreign.
bool IsLoopbackUrl(const char* address) {
    const CurlOwned<CURLU, &CurlLibrary::curl_url_cleanup> url(Curl().curl_url());
    char* host = nullptr;
    if (Curl().curl_url_set(url.get(), CURLUPART_URL, address, 0) ||
        Curl().curl_url_get(url.get(), CURLUPART_HOST, &host, 0))
        return false;
    const CurlOwned<char, &CurlLibrary::curl_free> cleanUp(host);
    in_addr numeric{};
    if (inet_pton(AF_INET, host, &numeric) == 1) return ntohl(numeric.s_addr) >> 24 == IN_LOOPBACKNET;
    return std::string_view(host) == "localhost" || std::string_view(host) == "[::1]";
}

}  // namespace

Transfer::Transfer(const HttpRequest& request, bool loopbackOnly)
    : request_(request), handle_(Curl().curl_easy_init()) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name server.
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    SetLimits();
    SetContent();
    if (loopbackOnly) KeepToLoopback();
}

void Transfer::SetLimits() {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, 5L);
    // To libcurl a timeout of 0 means none at all, so a tiny one is raised to a millisecond:
    // 0.0004 seconds would otherwise be cut to 0.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeoutSeconds * 1000)));
}

void Transfer::SetContent() {
    for (const auto& [name, value] : request_.headers) {
        const std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") != std::string::npos) refusal_ = "a header holds a line break";
        // Appending gives back the head of the list, which after the first header is the one
        // already held. Without `release`, `reset` would free the list it is about to keep.
        headers_.reset(Curl().curl_slist_append(headers_.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
    if (!request_.body) return;
    // The size is told apart from the bytes, since a body may hold zeros and libcurl would
    // otherwise stop at the first. libcurl does not copy the bytes that the next option points to.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
    Set(CURLOPT_POSTFIELDS, request_.body->data());
}

void Transfer::KeepToLoopback() {
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_RESOLVER_START_FUNCTION, &OnLookUp);
    Set(CURLOPT_RESOLVER_START_DATA, this);
}

Result<HttpResponse> Transfer::Run(const std::function<bool()>& cancelled) {
    if (!refusal_.empty()) return Failure{refusal_};
    constexpr int CancelCheckMilliseconds = 20;
    const CurlOwned<CURLM, &CurlLibrary::curl_multi_cleanup> loop(Curl().curl_multi_init());
    Curl().curl_multi_add_handle(loop.get(), handle_.get());
    int running = 0, queued = 0;
    // Each round moves the transfer on and then sleeps until there is traffic, for 20 milliseconds
    // at most, which bounds how late a cancellation is noticed while waiting.
    while (!cancelled() && Curl().curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0) {
        Curl().curl_multi_poll(loop.get(), nullptr, 0, CancelCheckMilliseconds, nullptr);
    }
    // There is a message only when the transfer has ended by itself. One that ended just before it
    // was cancelled still gives its outcome.
    const CURLMsg* ended = Curl().curl_multi_info_read(loop.get(), &queued);
    Result<HttpResponse> result = ended ? Outcome(ended->data.result) : Failure{CancelledReason};
    Curl().curl_multi_remove_handle(loop.get(), handle_.get());
    return result;
}

Result<HttpResponse> Transfer::Outcome(CURLcode code) {
    if (code == CURLE_OPERATION_TIMEDOUT) return Failure{Http::TimedOut};
    // A callback that refuses shows up here as a general libcurl error, so its own reason goes
    // first.
    if (code != CURLE_OK) return Failure{refusal_.empty() ? Curl().curl_easy_strerror(code) : refusal_};
    long status = 0;
    Curl().curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // The -1 asks for the last response of a chain of redirects, so headers of the earlier ones
    // stay out.
    for (curl_header* header = nullptr;
         (header = Curl().curl_easy_nextheader(handle_.get(), CURLH_HEADER, -1, header));) {
        std::string name = header->name;
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // Names are in lower case by now, so "ETag" is found as "etag". Of a header that comes
        // twice, the last value stays.
        response_.headers[name] = header->value;
    }
    return std::move(response_);
}

std::size_t Transfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // A body of exactly `maxBytes` is accepted: with a limit of 100 and 90 held, 10 more fit and
    // 11 do not.
    if (transfer.response_.body.size() + count > transfer.request_.maxBytes) {
        transfer.refusal_ = "the response is too large";
        return 0;
    }
    transfer.response_.body.append(bytes, count);
    return count;
}

// Called before each new host is contacted, by name or by number, also after a redirect.
int Transfer::OnLookUp(void*, void*, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    const char* url = nullptr;
    Curl().curl_easy_getinfo(transfer.handle_.get(), CURLINFO_EFFECTIVE_URL, &url);
    if (IsLoopbackUrl(url)) return 0;
    transfer.refusal_ = "only this machine may be contacted";
    return 1;
}

}  // namespace zorvan::platform
