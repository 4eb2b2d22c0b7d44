#pragma once

#include <memory>

#include "App/Options/Options.h"
#include "Platform/Desktop/Display/Display.h"
#include "Platform/Desktop/Display/ScriptedWindow.h"
#include "Platform/Desktop/Network/CurlHttp.h"
#include "Platform/Desktop/System/Clocks.h"
#include "Platform/Desktop/System/Descriptor.h"
#include "Platform/Desktop/System/DiskFiles.h"
#include "Platform/Desktop/System/Environment.h"
#include "Platform/Desktop/System/ThreadDispatcher.h"
#include "Platform/Speaker.h"
#include "Platform/Typesetter.h"

namespace zorvan {

/// The desktop as a phone. Owns the objects behind `platform::device`, which is filled in for as long as this lives.
class DesktopDevice {
public:
    /// Throws one clear line when the data folder is unwritable or in use, or there is no display.
    explicit DesktopDevice(const Options& options);
    ~DesktopDevice();

    /// A real display's window opens on the thread that calls this, which is to run the game from now on, while
    /// another may already be preparing the first picture. Throws one clear line when it cannot.
    void OpenWindow();
    /// Once no other thread is using the device: the window shows the picture prepared meanwhile and takes input.
    void ShowWindow();
    bool HasWindow() const { return desktop_ != nullptr; }

    /// Cancels all requests and joins the background threads. Call it before destroying what they work on.
    void StopBackgroundWork();

    // These exist only when the options say `driven`.
    platform::ScriptedWindow& Input() { return dynamic_cast<platform::ScriptedWindow&>(*scripted_.window); }
    platform::SteppedClock& Clock() { return dynamic_cast<platform::SteppedClock&>(*clock_); }

private:
    platform::UserFolders folders_;
    platform::Descriptor lock_;
    // The display comes before any thread starts.
    std::unique_ptr<platform::DesktopDisplay> desktop_;
    platform::Display scripted_;
    std::unique_ptr<platform::Typesetter> typesetter_;
    std::unique_ptr<platform::Speaker> speaker_;
    std::unique_ptr<platform::Clock> clock_;
    std::unique_ptr<platform::EngineLog> log_;
    std::unique_ptr<platform::ServiceLog> serviceLog_;
    platform::DiskFiles files_;
    platform::ThreadDispatcher dispatcher_;
    platform::CurlHttp http_;
};

}  // namespace zorvan
