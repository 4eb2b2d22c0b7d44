#pragma once

#include <memory>

#include <curl/curl.h>

#include "Platform/Desktop/System/LateLibrary.h"
#include "Platform/Result.h"

namespace zorvan::platform {

// clang-format off
#define ZORVAN_CURL_FUNCTIONS(X) \
    X(curl_easy_cleanup) \
    X(curl_easy_getinfo) \
    X(curl_easy_init) \
    X(curl_easy_nextheader) \
    X(curl_easy_setopt) \
    X(curl_easy_strerror) \
    X(curl_free) \
    X(curl_global_init) \
    X(curl_multi_add_handle) \
    X(curl_multi_cleanup) \
    X(curl_multi_info_read) \
    X(curl_multi_init) \
    X(curl_multi_perform) \
    X(curl_multi_poll) \
    X(curl_multi_remove_handle) \
    X(curl_slist_append) \
    X(curl_slist_free_all) \
    X(curl_url) \
    X(curl_url_cleanup) \
    X(curl_url_get) \
    X(curl_url_set)
// clang-format on

/// The functions of libcurl that we call.
struct CurlLibrary {
    ZORVAN_CURL_FUNCTIONS(ZORVAN_LATE_FUNCTION)
};

/// Loads libcurl and sets it up, the first time it is called, from any thread. The first request calls it.
Result<> LoadCurl();
/// Only after `LoadCurl` has succeeded.
const CurlLibrary& Curl();

template <class T, auto Release>
using CurlOwned = LateOwned<T, Release>;

}  // namespace zorvan::platform
