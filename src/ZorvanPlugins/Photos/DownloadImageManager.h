#pragma once

#include <string>
#include <vector>

#include "Platform/FileSystem.h"
#include "ZorvanPlugins/BasicTools/NamedRoutine.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Photos/TexturePacker.h"

namespace zorvan {

/// The photos of other players: fetched once, kept in a cache folder under their ids, and packed into one atlas.
/// Ids, addresses and pictures all come from strangers. Files are read and decoded off the main thread.
class DownloadImageManager : public Singleton<DownloadImageManager> {
public:
    static constexpr int AtlasSize = 2048;
    /// What the atlas keeps of a photo.
    static constexpr int PhotoSide = 128;

    /// The atlas has been packed anew: ask again.
    static inline Event<> OnAtlasUpdated;
    /// The same for one user's photo, after `GetImageAsync`.
    static inline Event<const std::string&> OnImageLoaded;

    TexturePacker texturePacker{AtlasSize, AtlasSize};

    static Sprite Placeholder();
    /// The packed photo, or the placeholder.
    Sprite GetImage(const std::string& userID) const;
    /// The same, and starts to load a photo that is missing. Those asked for together are packed together.
    Sprite GetAtlasImageAsync(const std::string& userID, const std::string& photoURL);
    /// Loads and packs one photo by itself.
    void GetImageAsync(const std::string& userID, const std::string& photoURL);
    /// Straight from the web, with no cache and no atlas. No picture when that fails.
    void GetImageWithoutSave(const std::string& photoURL, Callback<Sprite> callbackCompleted);

    // The steps of the atlas path. An empty path stands for no cache file.
    /// The task ends once the cache has been looked at.
    Task<> LoadAtlasImage(const std::string& userID, const Path& path, const std::string& photoURL);
    void LoadAtlasImages() { Start(PackAfterTasks(tasks)); }
    void DownloadAtlasImage(const std::string& userID, const std::string& url, const Path& path);
    Routine DownloadAndSaveAtlasImage(std::string userID, std::string url, Path savePath, Action callbackCompleted);
    void PackTextureAndSendAction();

    // Those of the path for one user.
    void LoadImage(const std::string& userID, const Path& path, const std::string& photoURL);
    void DownloadImage(const std::string& userID, const std::string& url, const Path& path);
    Routine DownloadAndSaveImage(std::string userID, std::string url, Path savePath);
    void SendImageNotification(const std::string& userID);

    Routine DownloadImageWithoutSave(std::string url, Callback<Sprite> callbackCompleted);

    static Path GetPathImages();
    /// Empty for an id that is no safe file name.
    static Path CachePath(const std::string& userID);
    static void SaveImage(const Path& path, std::string_view bytes);
    static Result<platform::Bitmap> GetTexture2DFromBytes(std::string_view bytes);
    static Sprite GetSpriteFromBytes(std::string_view bytes);
    static Sprite GetSpriteFromTexture(const platform::Bitmap& texture);

private:
    /// Each adds the photo to the packer, and answers whether it could.
    Task<bool> AddFromCache(std::string userID, Path path);
    Task<bool> AddFromWeb(std::string userID, std::string url, Path savePath);

    Routine WaitThenPack();
    Routine PackAfterTasks(std::vector<Task<>> pending);

    std::vector<Task<>> tasks;
    std::vector<NamedRoutine> downloads_;
    int cacheReads_ = 0;
    RoutineHandle waitThenPack_;
};

}  // namespace zorvan
