/*
 * Downloads pictures from a local server and checks what is shown, cached and packed into the
 * atlas. Photos asked for together are collected and packed in one go after a short wait, and
 * until then the caller gets the placeholder. A usable cached file saves the request, while a
 * damaged one is fetched again. Serve supplies the bad answers, and the tests look at the image,
 * the cache folder, the request count and the number of packs.
 */
#include <set>

#include "Support/LoopbackServer.h"
#include "Support/OnlineTest.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/Photos/DownloadImageManager.h"

namespace zorvan {
namespace {

class Photos : public TracedTest {
protected:
    Photos() {
        DownloadImageManager::OnAtlasUpdated.Add(Nobody, [this] { ++packs; });
        WriteFile(temp / "private.png", picture);
    }

    // Each bad answer is wrong in one way only, so each check is tested alone. The heavy one is a
    // real picture followed by 5 MiB of spaces, the missing one carries a real picture under
    // status 404, and the detour points to a valid picture on the local disk.
    platform::HttpResponse Serve(const std::string& path) const {
        if (path == "/wide") return {200, {}, OnlineTest::Png(4097, 1)};
        if (path == "/heavy") return {200, {}, picture + std::string(5 << 20, ' ')};
        if (path == "/text") return {200, {}, "<html>"};
        if (path == "/gone") return {404, {}, picture};
        if (path == "/detour") return {302, {{"Location", "file://" + (temp / "private.png").string()}}, ""};
        return {200, {}, picture};
    }
    bool Has(const std::string& id) const { return photos.GetImage(id) != DownloadImageManager::Placeholder(); }
    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "images")) {
            names.push_back(file.path().filename());
        }
        return names;
    }

    // Declared before the server, whose handler reads it, so that it is built first and destroyed
    // last.
    const std::string picture = OnlineTest::Png(300, 200);
    const LoopbackServer host{[this](const LoopbackServer::Request& request) { return Serve(request.path); }};
    DownloadImageManager& photos = SceneObject::Create("host").Add<DownloadImageManager>();
    int packs = 0;
};

TEST_F(Photos, ThoseAskedForTogetherArePackedOnceFromTheCacheOrTheWeb) {
    WriteFile(DataFolder() / "images/cached", picture);
    // Forty bytes are too few for the picture, so the file exists but cannot be decoded.
    WriteFile(DataFolder() / "images/damaged", picture.substr(0, 40));
    for (const char* id : {"cached", "damaged", "new"}) {
        EXPECT_EQ(photos.GetAtlasImageAsync(id, host.Url()), DownloadImageManager::Placeholder());
    }
    Step(0.5);
    EXPECT_EQ(packs, 1);
    for (const char* id : {"cached", "damaged", "new"}) {
        EXPECT_EQ(photos.GetAtlasImageAsync(id, host.Url()).Name(), std::string("Packed/") + id);
        // The damaged file has been replaced by the full download.
        EXPECT_EQ(ReadFile(DataFolder() / "images" / id), picture);
    }
    Step(0.5);
    // Only "damaged" and "new" went to the server, and asking again for packed photos adds no
    // request.
    EXPECT_EQ(host.Requests().size(), 2u);
}

TEST_F(Photos, AnIdNamesAFileOnlyWhenThatIsSafe) {
    // Only the last id may become a file name. The others hold path parts or a dot, are empty, or
    // are 129 characters long; their photos are still shown, just not stored.
    const std::vector<std::string> ids{"../escaped", (temp / "escaped").string(), "a.b",
                                       "",           std::string(129, 'a'),       "A-z_9"};
    for (const std::string& id : ids) photos.GetAtlasImageAsync(id, host.Url());
    Step(0.5);
    for (const std::string& id : ids) EXPECT_TRUE(Has(id)) << id;
    EXPECT_THAT(CacheFiles(), testing::ElementsAre("A-z_9"));
    EXPECT_FALSE(exists(DataFolder() / "escaped") || exists(temp / "escaped"));
}

TEST_F(Photos, WhatIsNoSmallPictureOnTheWebIsNeitherShownNorKept) {
    for (const std::string& url : {host.Url("/wide"), host.Url("/heavy"), host.Url("/text"), host.Url("/gone"),
                                   host.Url("/detour"), "file://" + (temp / "private.png").string()}) {
        photos.GetAtlasImageAsync("stranger", url);
        Step(0.3);
        EXPECT_FALSE(Has("stranger")) << url;
    }
    // A failed download still ends in a pack, one for each address, and does not stop the same id
    // from being asked for again.
    EXPECT_EQ(packs, 6);
    EXPECT_THAT(CacheFiles(), testing::IsEmpty());
}

TEST_F(Photos, OnePhotoCanBeHadByItself) {
    std::vector<std::string> loaded;
    DownloadImageManager::OnImageLoaded.Add(Nobody, [&](const std::string& id) { loaded.push_back(id); });
    photos.GetImageAsync("good", host.Url());
    photos.GetImageAsync("bad", host.Url("/text"));
    // Answers may come in any order, so the widths are sorted. The handler is called on failure
    // too, with a sprite of width 0: the 404 and the empty address give the two zeros.
    std::multiset<float> widths;
    for (const std::string& url : {host.Url(), host.Url("/gone"), std::string()}) {
        photos.GetImageWithoutSave(url, {Nobody, [&](Sprite sprite) { widths.insert(sprite.Size().x); }});
    }
    Step(0.5);
    EXPECT_THAT(loaded, testing::ElementsAre("good"));
    EXPECT_THAT(widths, testing::ElementsAre(0, 0, 300));
}

TEST_F(Photos, PicturesShrinkToFitTheAtlasAndNeverOverlap) {
    TexturePacker packer(64, 64);
    // Side by side the five pictures would be 150 pixels wide, more than twice the atlas.
    for (int side = 10; side <= 50; side += 10) {
        packer.AddTexture(std::to_string(side), {side, 20, std::vector<platform::Rgba>(side * 20)});
    }
    packer.PackTextures(1, 64);
    EXPECT_LE(packer.GetAtlasSize().x, 64);
    ASSERT_EQ(packer.Rects.size(), 5u);
    for (const Box& rect : packer.Rects) {
        // Rectangles are fractions of the atlas, so clipping one to the unit square must not
        // change it.
        EXPECT_EQ(rect.Within({{0, 0}, {1, 1}}), rect);
        // The count includes the rectangle itself, so 1 means that it touches no other.
        EXPECT_EQ(std::ranges::count_if(packer.Rects, [&](const Box& other) { return rect.Overlaps(other); }), 1);
    }
}

}  // namespace
}  // namespace zorvan
