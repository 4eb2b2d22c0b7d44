/*
 * Downloads a database over HTTP in a routine and puts it in place of the destination file.
 * CopyBBDD starts the routine, which waits for the response, lets WriteDownload check and store
 * it, logs a failure and then calls back.
 */
#include "ZorvanPlugins/ScriptableBBDD/DBReaderAndroidLoader.h"

#include "Engine/Core/Task.h"
#include "Platform/Device.h"
#include "Platform/Http.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {
namespace {

Result<> WriteDownload(const Result<platform::HttpResponse>& response, const Path& destination, bool wasSlow) {
    // An empty body counts as a failure too, so it cannot replace the destination with an empty
    // file.
    if (!response || !response->Succeeded() || response->body.empty()) {
        return Failure{wasSlow ? "No Download Data (TimeOut)" : "No Download Data"};
    }
    return platform::device.files->Replace(destination, response->body);
}

}  // namespace

void DBReaderAndroidLoader::CopyBBDD(std::string url_path, Path dest_path, Action callback) {
    StopRoutines();
    Start(Copy(std::move(url_path), std::move(dest_path), std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that starts it and still
// needs them after the wait.
Routine DBReaderAndroidLoader::Copy(std::string url, Path destination, Action callback) {
    constexpr double SlowSeconds = 5;
    Trace::Log("DBReader: (Android) No old BBDD found, copying new one to persistent data. From: " + url + " => " +
               destination.string());
    const double start = Time::Game();
    Task<platform::HttpResponse> request;
    platform::device.http->Send({.url = url}, request.Completer());
    co_await request;

    // Slowness only alters the reason for a failure: a good response after 6 seconds is still
    // written.
    const Result<> copied = WriteDownload(request.Outcome(), destination, Time::Game() - start > SlowSeconds);
    if (!copied) Trace::LogWarning("DBReader: Cannot Copy new BBDD... => " + copied.Reason());
    callback();
}

}  // namespace zorvan
