/*
 * Shows what is being shared in a dialog: the text with a copy button and, if there is a file, its
 * picture with buttons that open the file or its folder. Opening logs the content, drops a sheet
 * that is still there and builds a new one. The close button, the backdrop and the back key all
 * run the same exit animation, and the object is destroyed when that ends.
 */
#include "Screens/Device/Sharing/WindowShareSheet.h"

#include <nlohmann/json.hpp>

#include "Engine/Assets/Bitmaps.h"
#include "Engine/Assets/Texture.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Platform/Device.h"
#include "Platform/Logs.h"
#include "Platform/Services/LinkOpener.h"
#include "Platform/Services/Services.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
namespace {

// Serves twice: as the room on the sheet for the picture with its margin, and as the most pixels a
// thumbnail may be high.
constexpr float SharedPictureHeight = 560;

/// Takes the back key from the game for as long as the sheet is there.
class ShareDialog : public Component {
public:
    explicit ShareDialog(Template_Animation_UIPanel& animation) : animation_(animation) {}

    void Close() { animation_.StartExitAnimation({&Object(), &SceneObject::Destroy}); }

    void OnStart() override {
        capture_.emplace(Action(this, &ShareDialog::Close));
        animation_.StartEnterAnimation();
    }
    void OnDisable() override { capture_.reset(); }

private:
    /// On the same object.
    Template_Animation_UIPanel& animation_;
    std::optional<InputCapture> capture_;
};

/// No picture for a file that is none.
Sprite SharedThumbnail(const Path& file) {
    const auto bytes = platform::device.files->Read(file);
    // A file that cannot be read and bytes that do not decode both end in an empty sprite, which
    // the caller tests before it adds a picture.
    if (!bytes) return {};
    auto bitmap = platform::DecodeImage(*bytes);
    if (!bitmap) return {};
    while (bitmap->height > SharedPictureHeight) *bitmap = Halved(*bitmap);
    // The height is within the limit by now: 1920 was halved to 960 and then to 480. A smaller
    // picture keeps its size.
    const auto texture = std::make_shared<MemoryTexture>(bitmap->width, bitmap->height);
    texture->Write(0, 0, *bitmap);
    return {texture, {{}, Vec2(bitmap->width, bitmap->height)}, file.filename().string()};
}

/// A desktop has no share sheet, so the player takes the picture on from where it lies, with the desktop's own
/// handler: the address is a file's, never a command.
SceneObject& AddFileButton(SceneObject& paper, std::string name, float x, std::string caption, const Path& opened) {
    // At -205 and 205 the two buttons span -400 to -10 and 10 to 400: as wide as the picture, with
    // a gap of 20.
    const Place place = At(anchor::Top, {x, -85 - SharedPictureHeight}, {390, 110});
    AnimTButton& button = kit::TextButton(paper, std::move(name), place, theme::Snow, std::move(caption));
    button.OnClick.Add(&button, [url = platform::FileUrl(opened)] { platform::services.links->Open(url); });
    return button.Object();
}

void AddSharedFile(SceneObject& paper, const Path& file) {
    // The place is given by its centre: -115 - 470 / 2 = -350, so the picture covers -115 to -585.
    // The buttons, 110 high around -645, begin at -590.
    const Place place = At(anchor::Top, {0, -115 - (SharedPictureHeight - 90) / 2}, {800, SharedPictureHeight - 90});
    // Without a thumbnail the room stays blank, but both buttons are still added.
    if (const Sprite thumbnail = SharedThumbnail(file)) kit::Picture(paper, "Thumbnail", place, thumbnail);
    SceneObject& picture = AddFileButton(paper, "OpenPicture", -205, "<SHARE_OPEN_PICTURE>", file);
    SceneObject& folder = AddFileButton(paper, "OpenFolder", 205, "<SHARE_OPEN_FOLDER>", file.parent_path());
    kit::InReadingOrder(paper, {picture, folder});
}

void AddCopyButton(SceneObject& paper, const std::string& text) {
    AnimTButton& button = kit::TextButton(paper, "copyButton", kit::Row(0), theme::Blue, "<SHARE_COPY>");
    // The handler keeps its own copy of the text, since the content is only borrowed while the
    // sheet is built. The button stays in its copied look, and another tap copies again.
    button.OnClick.Add(&button, [&button, text] {
        platform::device.window->SetClipboard(text);
        kit::CaptionOf(button).Translate("<SHARE_COPIED>");
        kit::SetTone(button, theme::Green);
    });
}

void BuildShareSheet(SceneObject& root, const platform::SharedContent& content) {
    const bool hasFile = !content.file.empty();
    // The sheet is 660 high for text alone and 660 + 560 + 30 = 1250 with a file.
    const kit::Dialog dialog = kit::AddDialog(root, {.title = content.title,
                                                     .height = 660 + (hasFile ? SharedPictureHeight + 30 : 0),
                                                     .tone = theme::Blue,
                                                     .sortOrder = theme::order::Device + 1});
    if (hasFile) AddSharedFile(dialog.paper, content.file);
    Image& well = kit::Rounded(dialog.paper, "Well", At(anchor::Bottom, {0, 385}, {840, 270}), theme::Sand, 40);
    kit::Caption(well.Object(), "Text", Fill(20), content.text, {.size = 39});
    AddCopyButton(dialog.paper, content.text);

    // One action for both taps; the back key reaches the same `Close` through the component's
    // capture.
    const Action close(&root.Add<ShareDialog>(dialog.animation), &ShareDialog::Close);
    dialog.AddCloseButton().OnClick.Add(close);
    dialog.backdrop.Object().Add<Button>().OnClick.Add(close);
}

}  // namespace

void WindowShareSheet::Open(const platform::SharedContent& content) {
    platform::device.serviceLog->Record("share", "Open",
                                        {{"subject", content.subject},
                                         {"title", content.title},
                                         {"text", content.text},
                                         {"file", content.file.string()}});
    // The old sheet goes at once, without its exit animation, because the new one takes its place.
    if (view_) view_->Destroy();
    view_ = Scenes::KeptRoot().AddChild("ShareSheet", [&](SceneObject& root) { BuildShareSheet(root, content); });
}

}  // namespace zorvan
