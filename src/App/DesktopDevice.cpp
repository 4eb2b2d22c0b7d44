/*
 * Builds the set of platform objects that the game runs on and publishes them through the global
 * `device`. The helpers choose between two families by the options: a real display, speaker and
 * system clock, or for a driven game a scripted window, silence and a stepped clock. The
 * constructor makes the objects in dependency order and fills in `device` last; the destructor
 * stops the background work before it clears it. A real window is opened and shown in two later
 * steps.
 */
#include "App/DesktopDevice.h"

#include <future>
#include <stdexcept>

#include "Engine/UI/Text.h"
#include "Platform/Desktop/Diagnostics/LogFiles.h"
#include "Platform/Desktop/Sound/Speakers.h"
#include "Platform/Desktop/System/FolderLock.h"
#include "Platform/Desktop/Text/PangoTypesetter.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {

using namespace platform;

// Turns a failed Result into an exception that carries its reason. Thrown from the constructor's
// initialisers, it destroys the members already built, and `device` has not been touched yet.
template <class T>
T OrThrow(Result<T> result) {
    if (!result) throw std::runtime_error(result.Reason());
    return std::move(*result);
}

// An icon that cannot be decoded becomes an empty bitmap instead of an error, so it does not keep
// the game from starting.
Bitmap AppIcon() {
    const Result<std::string> file = DiskFiles().Read(ShippedAssetFolders().back() / "app-icon.png");
    const Result<Bitmap> icon = DecodeImage(file ? *file : "");
    return icon ? *icon : Bitmap{};
}

// Null for a driven game, and that null is what HasWindow, OpenWindow and ShowWindow test.
std::unique_ptr<DesktopDisplay> DesktopFor(const Options& options) {
    return options.driven ? nullptr : OrThrow(DesktopDisplay::Start(options.width, options.height));
}

// The counterpart of DesktopFor: just one of the two supplies the window and the graphics.
Display ScriptedFor(const Options& options) {
    if (!options.driven) return {};
    return {std::make_unique<ScriptedWindow>(options.width, options.height), OpenOffscreenGraphics()};
}

// The stepped clock starts at the time given in the options, or else at the real time now, and the
// driver moves it on from there.
std::unique_ptr<SystemClock> ClockFor(const Options& options) {
    if (!options.driven) return std::make_unique<SystemClock>();
    return std::make_unique<SteppedClock>(options.now.value_or(SystemClock().UnixTicks()));
}

// `offline` is tested first, so a driven game that is also offline does not even get the loopback.
NetworkReach ReachFor(const Options& options) {
    if (options.offline) return NetworkReach::None;
    return options.driven ? NetworkReach::Loopback : NetworkReach::Everywhere;
}

DeviceFacts FactsFor(const Options& options, const UserFolders& folders) {
    DeviceFacts facts{.dataFolder = folders.data,
                      .cacheFolder = folders.cache,
                      .assetFolders = ShippedAssetFolders(),
                      .locale = UserLocale(),
                      .autoRotate = options.autoRotate,
                      .developer = options.dev};
    // The folder from the options goes in front of the shipped ones. With no such option the list
    // stays as shipped.
    if (!options.assets.empty()) facts.assetFolders.insert(facts.assetFolders.begin(), options.assets);
    // A driven game may not leave the machine, so it has no time page unless it is given one.
    if (options.timeUrl || options.driven) facts.timeUrl = options.timeUrl.value_or("");
    return facts;
}

}  // namespace

// Members are built in the order of their declaration, whatever the order here. The lock comes
// before the log files are made, the clock before the logs that take it, the log before the
// dispatcher, and the dispatcher before the HTTP client.
DesktopDevice::DesktopDevice(const Options& options)
    : folders_(options.dataDir.empty() ? UserFolders::Standard() : UserFolders::Under(options.dataDir)),
      lock_(OrThrow(LockDataFolder(folders_.data))),
      desktop_(DesktopFor(options)),
      scripted_(ScriptedFor(options)),
      typesetter_(OpenTypesetter(Text::defaultFont)),
      speaker_(options.driven ? std::make_unique<SilentSpeaker>() : OpenSpeaker()),
      clock_(ClockFor(options)),
      log_(std::make_unique<EngineLogFile>(folders_.logs, *clock_, options.dev)),
      serviceLog_(std::make_unique<ServiceLogFile>(folders_.logs, *clock_, options.dev)),
      dispatcher_(*log_),
      http_(dispatcher_, ReachFor(options)) {
    // These are borrowed pointers into this object, which keeps the ownership.
    device = {.facts = FactsFor(options, folders_),
              .clock = clock_.get(),
              .dispatcher = &dispatcher_,
              .log = log_.get(),
              .files = &files_,
              .graphics = desktop_ ? &desktop_->GetGraphics() : scripted_.graphics.get(),
              .http = &http_,
              .serviceLog = serviceLog_.get(),
              .speaker = speaker_.get(),
              .typesetter = typesetter_.get(),
              .window = desktop_ ? &desktop_->GetWindow() : scripted_.window.get()};
}

// Background threads may still use `device` and the members, so they end before either goes away.
DesktopDevice::~DesktopDevice() {
    StopBackgroundWork();
    device = {};
}

void DesktopDevice::OpenWindow() {
    if (!desktop_) return;
    // Decoded while SDL starts.
    std::future<Bitmap> icon = std::async(std::launch::async, AppIcon);
    // If this throws, the future's destructor still waits for the decoding thread, so no thread is
    // left behind.
    OrThrow(desktop_->Open("Zorvan Pairs"));
    desktop_->SetIcon(icon.get());
}

void DesktopDevice::ShowWindow() {
    if (desktop_) desktop_->Show();
}

// The destructor calls this again after an owner has done so, which means both steps must bear
// being repeated.
void DesktopDevice::StopBackgroundWork() {
    http_.CancelAll();
    dispatcher_.Stop();
}

}  // namespace zorvan
