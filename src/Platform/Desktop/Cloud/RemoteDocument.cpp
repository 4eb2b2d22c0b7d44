/*
 * Loads a JSON object from a file or over HTTP and serves its members as texts. Fetch passes
 * through Download to Receive, which only stores the result; Activate then puts it in force and
 * writes it to disk, where the constructor of the next run finds it. Lookups see the activated
 * values first and the defaults after them, so a fetched value stays invisible until Activate.
 */
#include "Platform/Desktop/Cloud/RemoteDocument.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "Platform/Clock.h"
#include "Platform/Desktop/System/BoundedRead.h"
#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Platform/Http.h"
#include "Platform/Logs.h"

namespace zorvan::platform {
namespace {

constexpr std::string_view FileScheme = "file:";
/// A document comes in by these limits, whether it is downloaded or read from a file.
constexpr float FetchTimeoutSeconds = 5;
// 5 times 2^20, which is 5,242,880 bytes.
constexpr std::size_t FetchMaxBytes = 5 << 20;
constexpr double ClockTicksPerSecond = 1e7;

Path ActivatedFile() {
    return device.facts.dataFolder / "remote_values.json";
}

void RecordCall(std::string_view call, const Json& arguments) {
    device.serviceLog->Record("config", call, arguments);
}

// The address must begin with the file scheme, which is cut off unchecked, as are two slashes
// after it. Escapes are decoded, so a%20b becomes "a b".
Path PathOfAddress(std::string_view address) {
    address.remove_prefix(FileScheme.size());
    if (address.starts_with("//")) address.remove_prefix(2);
    std::string path;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const std::string_view hex = address.substr(i + 1, 2);
        unsigned char byte = 0;
        // Both digits must be there and be hex, so a lone % at the end, or %4g, is kept as it
        // stands.
        const bool escaped =
            address[i] == '%' && hex.size() == 2 && std::from_chars(hex.begin(), hex.end(), byte, 16).ptr == hex.end();
        path += escaped ? static_cast<char>(byte) : address[i];
        if (escaped) i += 2;
    }
    return path;
}

Result<RemoteValues::Texts> ReadTexts(const Result<std::string>& document) {
    if (!document) return Failure{document.Reason()};
    const Result<Json> root = ParseJson(*document);
    if (!root) return Failure{root.Reason()};
    if (!root->is_object()) return Failure{"the remote values are not a JSON object"};
    RemoteValues::Texts texts;
    for (const auto& [key, value] : root->items()) {
        // A null is left out, so the default shows through. A string is taken without its quotes
        // and anything else as JSON text: the number 5 becomes "5".
        if (!value.is_null()) texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
}

Result<std::string> BodyOf(const Result<HttpResponse>& response) {
    if (!response) return Failure{response.Reason()};
    if (!response->Succeeded()) return Failure{"HTTP status " + std::to_string(response->status)};
    return response->body;
}

}  // namespace

RemoteDocument::RemoteDocument(std::string address) : address_(std::move(address)) {
    // If the file is missing or unreadable, the activated values start empty and the defaults
    // apply.
    if (const auto stored = ReadTexts(device.files->Read(ActivatedFile()))) activated_ = *stored;
}

void RemoteDocument::SetDefaults(Texts defaults) {
    defaults_ = std::move(defaults);
    RecordCall("SetDefaults", {{"count", defaults_.size()}});
}

void RemoteDocument::SetDeveloperMode(bool on) {
    // A plain document has no limit to lift.
    RecordCall("SetDeveloperMode", {{"on", on}});
}

void RemoteDocument::Fetch(float cacheSeconds, Completion<> done) {
    // The address may hold a token, so it stays out of the log.
    RecordCall("Fetch", {{"cacheSeconds", cacheSeconds}});
    const double age = (device.clock->UnixTicks() - fetchedAtTicks_) / ClockTicksPerSecond;
    // A fetch 300,000,000 ticks ago is 30 s old, so a cache of 60 s answers without a download. A
    // negative age means the clock was set back, and leads to a new download.
    if (fetched_ && age >= 0 && age < cacheSeconds) return device.dispatcher->Post([done] { done({}); });
    Download([this, done](const Result<std::string>& document) { done(Receive(document)); });
}

void RemoteDocument::Download(Completion<std::string> done) const {
    // Without an address the document is an empty object, so the fetch succeeds and brings no
    // values.
    if (address_.empty()) return device.dispatcher->Post([done] { done(std::string("{}")); });
    if (address_.starts_with(FileScheme)) {
        // Anything may stand at the path, such as a pipe that never ends, so it is read as a download is.
        return device.dispatcher->Offload([done, path = PathOfAddress(address_)] {
            Result<std::string> document = ReadWithin(path, FetchMaxBytes, FetchTimeoutSeconds);
            // Posted back because `done` leads to Receive, which changes members that no lock
            // guards.
            device.dispatcher->Post([done, document = std::move(document)] { done(document); });
        });
    }
    device.http->Send({.url = address_, .timeoutSeconds = FetchTimeoutSeconds, .maxBytes = FetchMaxBytes},
                      [done](const Result<HttpResponse>& response) { done(BodyOf(response)); });
}

// A failure leaves the last good values and their time untouched, so they can still be activated
// and still count for the cache.
Result<> RemoteDocument::Receive(const Result<std::string>& document) {
    const auto texts = ReadTexts(document);
    if (!texts) {
        device.log->Write(Severity::Warning, "Cannot fetch the remote values: " + texts.Reason());
        return Failure{texts.Reason()};
    }
    fetched_ = *texts;
    fetchedAtTicks_ = device.clock->UnixTicks();
    return {};
}

void RemoteDocument::Activate() {
    RecordCall("Activate", nullptr);
    // An unchanged set is not written to disk again.
    if (!fetched_ || *fetched_ == activated_) return;
    activated_ = *fetched_;
    const Result<> kept = device.files->Replace(ActivatedFile(), Json(activated_).dump());
    // The new values are in force even if this fails; only the next run will not find them.
    if (!kept) device.log->Write(Severity::Warning, "Cannot keep the remote values: " + kept.Reason());
}

std::vector<std::string> RemoteDocument::Keys() const {
    Texts all = activated_;
    // The insert skips keys that are already there, so one found in both layers is listed once.
    all.insert(defaults_.begin(), defaults_.end());
    std::vector<std::string> keys;
    for (const auto& [key, text] : all) keys.push_back(key);
    return keys;
}

RemoteValue RemoteDocument::Value(const std::string& key) const {
    if (activated_.contains(key)) return {activated_.at(key), RemoteValue::Source::Remote};
    if (defaults_.contains(key)) return {defaults_.at(key), RemoteValue::Source::Default};
    return {};
}

}  // namespace zorvan::platform
