/*
 * Builds the texts for sharing the game and passes them to the phone's share sheet, with or
 * without a picture of the screen. The text path opens the sheet at once. The screenshot path
 * switches objects, waits for the end of the frame, writes a PNG to the cache folder, switches the
 * objects back and only then opens the sheet with that file.
 */
#include "ZorvanPlugins/Sharing/Share.h"

#include "Engine/Assets/Bitmaps.h"
#include "Engine/Drawing/Renderer.h"
#include "Game/Tutorial/Tutorial.h"
#include "Platform/Device.h"
#include "Platform/Services/Services.h"
#include "Platform/Services/ShareSheet.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Events/DeviceEvents.h"
#include "ZorvanPlugins/Linker/Linker.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

constexpr auto SharedDescription = "Share ocurred";

struct CaptureSpan {
    int start, length;
};

/// What is left of a span on a screen that is `extent` pixels long.
CaptureSpan CutToScreen(CaptureSpan span, int extent) {
    // On a screen 1080 wide, a start of 0 with length -1 gives the full 1080, and a start of 1000
    // with length 200 is cut to 80. A start outside the screen becomes 0, so the crop stays within
    // the bitmap.
    const int start = span.start >= 0 && span.start < extent ? span.start : 0;
    return {start, std::min(span.length > 0 ? span.length : extent, extent - start)};
}

Result<> WriteCapture(const Path& file, CaptureSpan across, CaptureSpan up) {
    const platform::Bitmap screen = Renderer::Capture();
    across = CutToScreen(across, screen.width);
    up = CutToScreen(up, screen.height);
    // The caller counts from the bottom and the crop from the top: on a screen 1920 high, a start
    // of 100 and a length of 300 give a top of 1520.
    const int top = screen.height - up.start - up.length;
    const auto png = platform::EncodePng(Cropped(screen, {across.start, top, across.length, up.length}));
    if (!png) return Failure{png.Reason()};
    return platform::device.files->Write(file, *png);
}

void SetAllActive(const Share_Template::Objects& objects, bool active) {
    for (const Handle<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

// The action is taken by value, so it lives in the routine across the wait.
Routine AtEndOfFrame(std::function<void()> action) {
    co_await EndOfFrame();
    action();
}

}  // namespace

void Share_Template::Share(std::string subject, std::string title, std::string text) {
    platform::services.share->Open({std::move(subject), std::move(title), std::move(text)});
}

void Share_Template::ShareScreenshot(Objects DeactivateObjects, Objects ActiveObjects, std::string subject,
                                     std::string title, std::string text, int Width, int Height, int x, int y) {
    SetAllActive(DeactivateObjects, false);
    SetAllActive(ActiveObjects, true);
    // Everything is captured by copy, because this runs after the method has returned. The wait
    // lets the frame be drawn with the objects switched.
    Start(AtEndOfFrame([=] {
        const Path file = platform::device.facts.cacheFolder / "share.png";
        const Result<> written = WriteCapture(file, {x, Width}, {y, Height});
        // The objects are switched back before the result is checked, so a failed write does not
        // leave the screen changed. They get fixed states and not remembered ones, so the first
        // list should hold objects that were active and the second ones that were not.
        SetAllActive(DeactivateObjects, true);
        SetAllActive(ActiveObjects, false);
        if (!written) return Trace::LogError("Share: the capture was not written: " + written.Reason());
        platform::services.share->Open({subject, title, text, file});
    }));
}

void Share::DoShareTEXT() {
    const std::string link = Linker::i() ? Linker::i()->AndroidBrowserURL() : "This link is BAD!";
    const std::string name = Localization::Translate("<GAME_NAME>");
    Share_Template::Share(name, name, Localization::Translate("<SHARE_TEXT>", {name, link}));
    GEvent_Share{.HasScreenshot = false}.FireEvent(SharedDescription);
}

void Share::DoShareWithSCREENSHOT() {
    Share* share = Scenes::Find<Share>();
    if (!share) return;
    const std::string link = Linker::i() ? Linker::i()->AndroidBrowserURL() : "";
    const std::string name = Localization::Translate("<GAME_NAME>");
    share->ShareScreenshot({}, {}, name, name, Localization::Translate("<SHARE_TEXT_SS>", {link}), -1, -1, 0, 0);
    // Raised without waiting for the capture, so it counts the request and not a sheet that has
    // opened.
    GEvent_Share{.HasScreenshot = true}.FireEvent(SharedDescription);
}

void Share::ShareText_Tutorial() {
    Tutorial* tutorial = Tutorial::GetTutorial("ShareTutorial");
    // An active tutorial gets the share as its finishing action; otherwise the share happens right
    // here.
    tutorial && tutorial->isActive() ? tutorial->FinishTutorial(&Share::DoShareTEXT) : DoShareTEXT();
}

}  // namespace zorvan
