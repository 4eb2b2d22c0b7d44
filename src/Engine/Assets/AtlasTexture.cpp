#include <algorithm>
#include <vector>

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/Bitmaps.h"
#include "Engine/Assets/SpriteSheet.h"
#include "Engine/Core/Log.h"

namespace zorvan {
namespace {

/// A little over a half: slight stretching looks better than skipping pixels.
constexpr float HalveUpTo = 0.55f;

/// The pictures decoded last. A card that turns over or flies to the middle is drawn at several sizes within a few
/// frames, each copied to the sheet from the same file, which is then read and decoded once.
class RecentPictures {
public:
    Result<platform::Bitmap> Read(const std::string& path) {
        if (const auto found = std::ranges::find(pictures_, path, &Picture::path); found != pictures_.end()) {
            std::rotate(pictures_.begin(), found, found + 1);
            return pictures_.front().pixels;
        }
        const Result<std::string> bytes = Assets::Read(path);
        Result<platform::Bitmap> pixels =
            bytes ? platform::DecodeImage(*bytes, Atlas::LargestSprite) : Failure{bytes.Reason()};
        if (pixels) Keep(path, *pixels);
        return pixels;
    }

    void Clear() {
        pictures_.clear();
        bytes_ = 0;
    }

private:
    static constexpr std::size_t MostBytes = 1 << 20;

    struct Picture {
        std::string path;
        platform::Bitmap pixels;
    };

    static std::size_t BytesOf(const platform::Bitmap& pixels) { return pixels.pixels.size() * sizeof(platform::Rgba); }

    void Keep(const std::string& path, const platform::Bitmap& pixels) {
        // One that would crowd out the others is not worth its room.
        if (BytesOf(pixels) > MostBytes / 4) return;
        pictures_.insert(pictures_.begin(), {path, pixels});
        bytes_ += BytesOf(pixels);
        while (bytes_ > MostBytes) {
            bytes_ -= BytesOf(pictures_.back().pixels);
            pictures_.pop_back();
        }
    }

    std::vector<Picture> pictures_;
    std::size_t bytes_ = 0;
};

RecentPictures recentPictures;

}  // namespace

TextureView AtlasTexture::ForDrawing(float magnification) {
    int halvings = 0;
    for (; magnification <= HalveUpTo && halvings + 1 < std::ssize(copies_); magnification *= 2) ++halvings;
    Copy& copy = copies_[halvings];
    if (copy.generation != SpriteSheet::Generation()) {
        const std::optional<TextureView> moved = SpriteSheet::MoveOver(copy.view, copy.generation);
        copy = {moved ? *moved : CopyToSheet(halvings), SpriteSheet::Generation()};
    }
    return copy.view;
}

TextureView AtlasTexture::CopyToSheet(int halvings) const {
    const std::string path = "Atlases/" + sprite_ + (halvings > 0 ? ".half.png" : ".png");
    Result<platform::Bitmap> pixels = recentPictures.Read(path);
    if (!pixels) {
        Log::Error("Cannot load " + path + ": " + pixels.Reason());
        return {};
    }
    for (int done = 1; done < halvings; ++done) *pixels = Halved(*pixels);
    return SpriteSheet::Add(*pixels);
}

void AtlasTexture::ForgetRecentPictures() {
    recentPictures.Clear();
}

}  // namespace zorvan
