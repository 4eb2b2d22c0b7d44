#include "ZorvanPlugins/BasicTools/Trace.h"

#include <deque>
#include <mutex>
#include <optional>

#include "Platform/CallStack.h"
#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Platform/Services/CrashReporter.h"
#include "Platform/Services/Services.h"
#include "ZorvanPlugins/BasicTools/TraceException.h"
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"

namespace zorvan {
namespace {

/// Logged lines on their way to the crash reports. Putting a stack into words can take many frames' time, so they are
/// sent from the background, by one thread at a time to keep their order.
class TraceOutbox {
public:
    struct Line {
        bool isError = false;
        std::string text;
        platform::CallStack stack;
    };

    static void Submit(Line line) {
        if (CloudServices_Template::CanBecomeReady()) {
            const std::lock_guard lock(mutex_);
            lines_.push_back(std::move(line));
        }
        CloudServices_Template::DoCloudAction(&StartSending);
    }

private:
    static void StartSending() {
        const std::lock_guard lock(mutex_);
        if (std::exchange(sending_, true)) return;
        platform::device.dispatcher->Offload([&reporter = *platform::services.crashReporter] {
            while (const auto line = TakeNext()) Send(*line, reporter);
        });
    }

    static std::optional<Line> TakeNext() {
        const std::lock_guard lock(mutex_);
        sending_ = !lines_.empty();
        if (!sending_) return std::nullopt;
        Line line = std::move(lines_.front());
        lines_.pop_front();
        return line;
    }

    static void Send(const Line& line, platform::CrashReporter& reporter) {
        if (!line.isError) return reporter.Log("Warning: " + line.text + "\n" + line.stack.ToString());
        const TraceException exception(line.text, line.stack.ToString());
        reporter.RecordException(exception.what(), exception.StackTrace());
    }

    static inline std::mutex mutex_;
    static inline std::deque<Line> lines_;
    static inline bool sending_ = false;
};

}  // namespace

void Trace::LogWarning(std::string_view text) {
    TraceOutbox::Submit({.isError = false, .text = std::string(text), .stack = platform::CallStack::Capture(1)});
}

void Trace::LogError(std::string_view text) {
    TraceOutbox::Submit({.isError = true, .text = std::string(text), .stack = platform::CallStack::Capture(1)});
}

}  // namespace zorvan
