/*
 * Keeps versioned rows in etcd by posting JSON to its HTTP gateway. Keys and values travel as
 * base64, and keys carry a prefix that is taken off the rows that come back. Range and Commit
 * build a request and hand it to Call, which deals with logging in, while Post sends it and judges
 * the answer. The two share the token: Post clears it when the server refuses it, and Call reads
 * that as the sign to log in again.
 */
#include "Platform/Desktop/Database/EtcdStore.h"

#include <charconv>

#include <glib.h>
#include <nlohmann/json.hpp>

#include "Platform/Desktop/Owned.h"
#include "Platform/Device.h"
#include "Platform/Json.h"

namespace zorvan::platform {
namespace {

constexpr std::string_view KeyPrefix = "zorvan-pairs/";

std::string ToBase64(std::string_view bytes) {
    // The size is passed along, so zero bytes survive. StoredTree ends some ranges with one.
    return Owned<char, g_free>(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size())).get();
}

std::string FromBase64(const std::string& text) {
    gsize size = 0;
    const Owned<guchar, g_free> bytes(g_base64_decode(text.c_str(), &size));
    return {bytes.get(), bytes.get() + size};
}

std::string EtcdKey(const std::string& key) {
    return ToBase64(std::string(KeyPrefix) + key);
}

/// The gateway leaves out what is empty, and writes 64-bit numbers as texts.
std::string TextMember(const DataValue& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

DataValue EtcdChange(const std::string& key, const std::optional<std::string>& text) {
    if (!text) return {{"request_delete_range", {{"key", EtcdKey(key)}}}};
    return {{"request_put", {{"key", EtcdKey(key)}, {"value", ToBase64(*text)}}}};
}

}  // namespace

// Slashes at the end are cut, since Post adds its own: "a//" becomes "a".
EtcdStore::EtcdStore(const std::string& url, Credentials credentials)
    : url_(url.substr(0, url.find_last_not_of('/') + 1)), credentials_(std::move(credentials)) {}

Result<VersionedStore::Rows> EtcdStore::Range(const std::string& from, const std::string& to, Deadline deadline) {
    Result<DataValue> answer = Call("kv/range", {{"key", EtcdKey(from)}, {"range_end", EtcdKey(to)}}, deadline);
    if (!answer) return Failure{answer.Reason()};
    Rows rows;
    // An empty range has no "kvs". The lookup then adds a null, and a loop over null does nothing.
    for (const DataValue& pair : (*answer)["kvs"]) {
        const std::string key = FromBase64(TextMember(pair, "key")), revision = TextMember(pair, "mod_revision");
        if (!key.starts_with(KeyPrefix)) continue;
        Row& row = rows[key.substr(KeyPrefix.size())] = {FromBase64(TextMember(pair, "value"))};
        std::from_chars(revision.data(), revision.data() + revision.size(), row.version);
    }
    return rows;
}

Result<bool> EtcdStore::Commit(const std::string& guard, std::int64_t version, const Changes& changes,
                               Deadline deadline) {
    DataValue request;
    // etcd does the comparison and the changes as one step. A key that does not exist has the
    // revision 0, so the version 0 asks that nobody has made the guard yet.
    request["compare"][0] = {
        {"key", EtcdKey(guard)}, {"target", "MOD"}, {"result", "EQUAL"}, {"mod_revision", std::to_string(version)}};
    for (const auto& [key, text] : changes) request["success"].push_back(EtcdChange(key, text));
    Result<DataValue> answer = Call("kv/txn", request, deadline);
    if (!answer) return Failure{answer.Reason()};
    // A lost comparison is no failure. The gateway leaves out a false, which is null here and so
    // not equal to true.
    return (*answer)["succeeded"] == true;
}

Result<DataValue> EtcdStore::Call(const char* operation, const DataValue& request, Deadline deadline) {
    if (credentials_.user.empty()) return Post(operation, request, deadline);
    if (!token_.empty()) {
        Result<DataValue> answer = Post(operation, request, deadline);
        // A token that is still there was not refused, so the answer stands, be it a failure or
        // not.
        if (!token_.empty()) return answer;
    }
    if (const Result<> loggedIn = LogIn(deadline); !loggedIn) return Failure{loggedIn.Reason()};
    return Post(operation, request, deadline);
}

Result<> EtcdStore::LogIn(Deadline deadline) {
    const Result<DataValue> answer =
        Post("auth/authenticate", {{"name", credentials_.user}, {"password", credentials_.password}}, deadline);
    if (!answer) return Failure{answer.Reason()};
    token_ = TextMember(*answer, "token");
    return {};
}

Result<DataValue> EtcdStore::Post(const char* operation, const DataValue& request, Deadline deadline) {
    // Names and passwords may hold bytes that are no UTF-8, and replacing them keeps dump from
    // throwing. The timeout is what is left of the deadline, so a login and a repeat share the
    // time of one operation.
    HttpRequest post{.url = url_ + "/v3/" + operation,
                     .body = request.dump(-1, ' ', false, DataValue::error_handler_t::replace),
                     .headers = {{"Content-Type", "application/json"}},
                     .timeoutSeconds = deadline.SecondsLeft()};
    if (!token_.empty()) post.headers["Authorization"] = token_;
    const Result<HttpResponse> response = device.http->SendAndWait(post);
    if (!response) return Failure{response.Reason()};

    constexpr int Unauthorized = 401;
    if (response->status == Unauthorized) token_.clear();
    Result<DataValue> answer = ParseJson<DataValue>(response->body);
    // Every answer of etcd has a header. Another server's "{}" must not pass for an empty database.
    if (response->Succeeded() && answer && answer->contains("header")) return answer;
    const std::string error = answer ? TextMember(*answer, "error") : "";
    return Failure{error.empty() ? "no answer of a database, with status " + std::to_string(response->status) : error};
}

}  // namespace zorvan::platform
