/*
 * Looks for a user's photo in the atlas, then in the cache folder, then on the web, and adds what
 * it finds to the packer. GetAtlasImageAsync starts the batch path, which packs once its cache
 * reads and downloads have ended and raises OnAtlasUpdated. GetImageAsync starts the path for one
 * user, which packs as soon as that photo arrives and raises OnImageLoaded. The batch path keeps
 * its unfinished work in cacheReads_ and downloads_, and WaitThenPack polls both.
 */
#include "ZorvanPlugins/Photos/DownloadImageManager.h"

#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"

namespace zorvan {

Sprite DownloadImageManager::Placeholder() {
    return ImageDictionary::GetImage("anonimo64");
}

Sprite DownloadImageManager::GetImage(const std::string& userID) const {
    const Sprite packed = texturePacker.GetImage(userID);
    return packed ? packed : Placeholder();
}

Sprite DownloadImageManager::GetAtlasImageAsync(const std::string& userID, const std::string& photoURL) {
    if (!texturePacker.GetImage(userID)) tasks.push_back(LoadAtlasImage(userID, CachePath(userID), photoURL));
    return GetImage(userID);
}

Task<> DownloadImageManager::LoadAtlasImage(const std::string& userID, const Path& path, const std::string& photoURL) {
    const Task<> looked;
    const auto onLooked = [=, this](const Result<bool>& added) {
        --cacheReads_;
        // The download is listed in the same callback that lowered the count, so WaitThenPack
        // finds no frame in between with nothing left to wait for.
        if (!added || !*added) DownloadAtlasImage(userID, photoURL, path);
        looked.Finish({});
    };
    // Raised before the read starts, since a lookup without a cache file needs no waiting and may
    // be over by the time Then is called.
    ++cacheReads_;
    AddFromCache(userID, path).Then({this, onLooked});
    // A new request replaces the waiting routine, so photos asked for in a row share one pack.
    waitThenPack_.Stop();
    waitThenPack_ = Start(WaitThenPack());
    return looked;
}

void DownloadImageManager::DownloadAtlasImage(const std::string& userID, const std::string& url, const Path& path) {
    const auto forget = [this, userID] {
        std::erase_if(downloads_, [&userID](const NamedRoutine& download) { return download.Name == userID; });
    };
    const RoutineHandle download = Start(DownloadAndSaveAtlasImage(userID, url, path, {this, forget}));
    // A download that ended inside Start has already called forget. Listing it now would leave an
    // entry that nothing removes, and the pack would wait forever.
    if (download.IsRunning()) downloads_.push_back({userID, download});
}

// The texts are taken by value because the routine outlives the references its caller was given.
Routine DownloadImageManager::DownloadAndSaveAtlasImage(std::string userID, std::string url, Path savePath,
                                                        Action callbackCompleted) {
    Task<bool> download = AddFromWeb(userID, url, savePath);
    co_await download;
    // Also reached after a failed download, which AddFromWeb answers with false, so a failure does
    // not hold up the batch.
    callbackCompleted();
}

Routine DownloadImageManager::WaitThenPack() {
    while (cacheReads_ > 0 || !downloads_.empty()) co_await NextFrame();
    // One more frame lets a late request restart this wait and join the batch.
    co_await NextFrame();
    // Cleared before the event, whose listeners may ask for photos and so add new tasks.
    tasks.clear();
    PackTextureAndSendAction();
}

Routine DownloadImageManager::PackAfterTasks(std::vector<Task<>> pending) {
    if (pending.empty()) co_return;
    for (Task<>& load : pending) co_await load;
    tasks.clear();
    // These tasks end with the cache lookup, so downloads may still be under way. A running
    // WaitThenPack packs after them, and packing here as well would do the work twice.
    if (!waitThenPack_.IsRunning()) PackTextureAndSendAction();
}

void DownloadImageManager::PackTextureAndSendAction() {
    texturePacker.PackTextures(1, AtlasSize);
    OnAtlasUpdated.Raise();
}

void DownloadImageManager::GetImageAsync(const std::string& userID, const std::string& photoURL) {
    // A photo that is already packed is reported before this call returns.
    texturePacker.GetImage(userID) ? OnImageLoaded.Raise(userID) : LoadImage(userID, CachePath(userID), photoURL);
}

void DownloadImageManager::LoadImage(const std::string& userID, const Path& path, const std::string& photoURL) {
    const auto onLooked = [=, this](const Result<bool>& added) {
        if (!added || !*added) return DownloadImage(userID, photoURL, path);
        SendImageNotification(userID);
    };
    AddFromCache(userID, path).Then({this, onLooked});
}

void DownloadImageManager::DownloadImage(const std::string& userID, const std::string& url, const Path& path) {
    Start(DownloadAndSaveImage(userID, url, path));
}

Routine DownloadImageManager::DownloadAndSaveImage(std::string userID, std::string url, Path savePath) {
    Task<bool> download = AddFromWeb(userID, url, savePath);
    co_await download;
    // When both the cache and the web fail, no event is raised and the placeholder stays.
    if (download.Value()) SendImageNotification(userID);
}

void DownloadImageManager::SendImageNotification(const std::string& userID) {
    // Packs whatever the packer holds, so batch photos that have already arrived come along.
    texturePacker.PackTextures(1, AtlasSize);
    OnImageLoaded.Raise(userID);
}

void DownloadImageManager::GetImageWithoutSave(const std::string& photoURL, Callback<Sprite> callbackCompleted) {
    if (photoURL.empty()) return callbackCompleted({});
    Start(DownloadImageWithoutSave(photoURL, std::move(callbackCompleted)));
}

}  // namespace zorvan
