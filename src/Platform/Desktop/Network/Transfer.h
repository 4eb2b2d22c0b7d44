#pragma once

#include <functional>

#include "Platform/Desktop/Network/CurlLibrary.h"
#include "Platform/Http.h"

namespace zorvan::platform {

/// One request on its way through libcurl, redirects included. libcurl has to be loaded first.
class Transfer {
public:
    static constexpr const char* CancelledReason = "the request was cancelled";

    Transfer(const HttpRequest& request, bool loopbackOnly);

    /// Blocks until the response is whole, the request fails or `cancelled` says so.
    Result<HttpResponse> Run(const std::function<bool()>& cancelled);

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        Curl().curl_easy_setopt(handle_.get(), option, value);
    }
    void SetLimits();
    void SetContent();
    void KeepToLoopback();
    Result<HttpResponse> Outcome(CURLcode code);

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);
    static int OnLookUp(void*, void*, void* self);

    const HttpRequest& request_;
    CurlOwned<curl_slist, &CurlLibrary::curl_slist_free_all> headers_;
    CurlOwned<CURL, &CurlLibrary::curl_easy_cleanup> handle_;
    HttpResponse response_;
    /// Why we ended the transfer ourselves.
    std::string refusal_;
};

}  // namespace zorvan::platform
