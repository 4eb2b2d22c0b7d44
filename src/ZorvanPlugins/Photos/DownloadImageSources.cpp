/*
 * Gets photos from cache files and over HTTP, and turns them into bitmaps or sprites. AddFromCache
 * and AddFromWeb both pass the bytes through DecodeAside, which decodes and shrinks them on
 * another thread, and add the thumbnail to the packer once the result is back. Their failures
 * surface at the co_await, where they become a log line and the answer false.
 * DownloadImageWithoutSave uses neither the packer nor the cache and hands a sprite to its
 * callback.
 */
#include <algorithm>
#include <mutex>

#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Platform/Http.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Photos/DownloadImageManager.h"

namespace zorvan {
namespace {

using platform::Bitmap;
using platform::device;

constexpr float PhotoTimeoutSeconds = 10;
// 5 * 1,048,576 = 5,242,880 bytes.
constexpr std::size_t MaxPhotoBytes = 5 << 20;
// At four bytes a pixel, 4096 by 4096 comes to the 64 MB that DecodeAside reckons with.
constexpr int MaxPhotoSide = 4096;
constexpr std::size_t MaxCacheNameLength = 128;

/// Runs `work` on another thread, one such work at a time: a photo may take 64 MB before it is shrunk.
Task<Bitmap> DecodeAside(std::function<Result<Bitmap>()> work) {
    const Task<Bitmap> decoded;
    device.dispatcher->Offload([work = std::move(work), done = decoded.Completer()]() mutable {
        // Static, so all calls share the one lock and wait for each other.
        static std::mutex turn;
        const std::lock_guard lock(turn);
        // The capture runs work() before Post is called, so the decoding happens here under the
        // lock and only the handing over of the result is posted.
        device.dispatcher->Post([result = work(), done = std::move(done)] { done(result); });
    });
    return decoded;
}

// A failed read passes through with its reason. The full-size bitmap is gone when this returns,
// and what travels on is at most 128 by 128 pixels, or 64 KB.
Result<Bitmap> DecodeThumbnail(const Result<std::string>& bytes) {
    const Result<Bitmap> photo = bytes ? DownloadImageManager::GetTexture2DFromBytes(*bytes) : Failure{bytes.Reason()};
    return photo ? Thumbnail(*photo, DownloadImageManager::PhotoSide) : photo;
}

Task<std::string> FetchPhoto(std::string url) {
    // Other schemes, such as file:, fail before a request is sent.
    if (!url.starts_with("http://") && !url.starts_with("https://")) co_return Failure{"not a web address"};
    Task<platform::HttpResponse> request;
    device.http->Send({.url = url, .timeoutSeconds = PhotoTimeoutSeconds, .maxBytes = MaxPhotoBytes},
                      request.Completer());
    const platform::HttpResponse response = co_await request;
    // An error page has a body too, so the status decides before the body is taken for a photo.
    if (!response.Succeeded()) co_return Failure{Format("HTTP status {0}", response.status)};
    co_return response.body;
}

void WarnOfFile(std::string_view what, const Path& path, std::string_view reason) {
    Trace::LogWarningFormat("{0}{1}", what, ReplaceAll(path.string(), "/", "\\"));
    Trace::LogWarningFormat("Error: {0}", reason);
}

bool HasCacheFile(const Path& path) {
    if (path.empty()) return false;
    std::error_code ignored;
    // True only when a folder was really made, so the warning does not repeat for an existing one.
    // Both loading paths look here before they download, so the folder is there by the time
    // SaveImage writes. An error is left to the Exists check below.
    if (std::filesystem::create_directories(path.parent_path(), ignored)) Trace::LogWarning("Directory does not exist");
    return device.files->Exists(path);
}

}  // namespace

Task<bool> DownloadImageManager::AddFromCache(std::string userID, Path path) {
    if (!HasCacheFile(path)) {
        Log::Info("File does not exist. Try to download");
        co_return false;
    }
    Task<Bitmap> decoding = DecodeAside([path] { return DecodeThumbnail(device.files->Read(path)); });
    try {
        const Bitmap photo = co_await decoding;
        texturePacker.AddTexture(userID, photo);
    } catch (const std::exception& failure) {
        WarnOfFile("Failed To Load Data from: ", path, failure.what());
        // The caller takes false as the sign to download, for an unreadable file just as for a
        // missing one.
        co_return false;
    }
    co_return true;
}

Task<bool> DownloadImageManager::AddFromWeb(std::string userID, std::string url, Path savePath) {
    try {
        Task<std::string> download = FetchPhoto(url);
        const std::string body = co_await download;
        // The lambda gets its own copy of the body, which is still needed here for saving.
        Task<Bitmap> decoding = DecodeAside([body] { return DecodeThumbnail(body); });
        const Bitmap photo = co_await decoding;
        // Saved only after it has decoded, so bytes that are no picture never reach the cache. The
        // file holds the download as it came, not the thumbnail.
        if (!savePath.empty()) SaveImage(savePath, body);
        texturePacker.AddTexture(userID, photo);
    } catch (const std::exception& failure) {
        Log::Info(Format("Error: {0}", failure.what()));
        co_return false;
    }
    co_return true;
}

Routine DownloadImageManager::DownloadImageWithoutSave(std::string url, Callback<Sprite> callbackCompleted) {
    Task<std::string> download = FetchPhoto(url);
    co_await download;
    try {
        // Decodes in this routine instead of through DecodeAside, and without shrinking to a
        // thumbnail. Value() is read inside the try, so a failed fetch ends in the catch and the
        // callback still gets its empty sprite.
        callbackCompleted(GetSpriteFromBytes(download.Value()));
    } catch (const std::exception& failure) {
        Log::Info(Format("Error downloading image without save: {0}", failure.what()));
        callbackCompleted({});
    }
}

Path DownloadImageManager::GetPathImages() {
    return device.facts.dataFolder / "images";
}

// Dots and slashes are not allowed, so an id cannot lead out of the images folder: "player_7"
// gives images/player_7, while "../x" gives an empty path. Such a photo is still downloaded, but
// not saved.
Path DownloadImageManager::CachePath(const std::string& userID) {
    constexpr auto Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const bool isSafe =
        !userID.empty() && userID.size() <= MaxCacheNameLength && userID.find_first_not_of(Allowed) == userID.npos;
    return isSafe ? GetPathImages() / userID : Path();
}

// Not flushed, which would hold up the frame: a file that was cut short does not decode, and is fetched again.
void DownloadImageManager::SaveImage(const Path& path, std::string_view bytes) {
    if (const Result<> saved = device.files->Write(path, bytes); !saved)
        WarnOfFile("Failed To Save Data to: ", path, saved.Reason());
}

Result<Bitmap> DownloadImageManager::GetTexture2DFromBytes(std::string_view bytes) {
    return platform::DecodeImage(bytes, MaxPhotoSide);
}

Sprite DownloadImageManager::GetSpriteFromBytes(std::string_view bytes) {
    const Result<Bitmap> texture = GetTexture2DFromBytes(bytes);
    return texture ? GetSpriteFromTexture(*texture) : Sprite();
}

Sprite DownloadImageManager::GetSpriteFromTexture(const Bitmap& texture) {
    const auto pixels = std::make_shared<MemoryTexture>(texture.width, texture.height);
    pixels->Write(0, 0, texture);
    return {pixels, {{}, Vec2(texture.width, texture.height)}, "Downloaded"};
}

}  // namespace zorvan
