/*
 * Runs one timed check of the cloud services and keeps its result in two flags,
 * `DependenciesValid` and `failed_`. `Initialize` clears both and starts `Check`, which polls once
 * a frame; `Conclude` then sets them before it raises the events, so a listener already reads the
 * final state. Work handed to `DoCloudAction` before that waits in a routine of its own, which
 * polls the same flags.
 */
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"
#include "Platform/Services/Services.h"

namespace zorvan {

void CloudServices_Template::Initialize(Action callback) {
    DependenciesValid = failed_ = false;
    Start(Check(std::move(callback)));
}

Routine CloudServices_Template::Check(Action callback) {
    using platform::DependencyStatus;
    constexpr double TimeoutSeconds = 5;

    Task<DependencyStatus> check;
    platform::services.cloudCheck->CheckAndFix(check.Completer());
    const double deadline = Time::Real() + TimeoutSeconds;
    while (!check.IsDone() && Time::Real() < deadline) co_await NextFrame();
    check.Finish(DependencyStatus::TimedOut);

    Conclude(check.Outcome() ? check.Value() : DependencyStatus::Unavailable);
    callback();
}

void CloudServices_Template::Conclude(platform::DependencyStatus status) {
    DependenciesValid = status == platform::DependencyStatus::Available;
    failed_ = !DependenciesValid;
    if (failed_) Log::Error("Could not resolve all CloudServices dependencies: " + std::string(EnumName(status)));
    // The whole start waits for the callback, so no listener may keep it from running.
    Guarded("the cloud check's listeners", [status] {
        OnDependenciesChecked.Raise(status);
        if (DependenciesValid) OnDependenciesValid.Raise();
    });
}

void CloudServices_Template::DoCloudAction(Action action) {
    if (DependenciesValid) return action();
    if (instance()) return instance()->WaitDependencies(std::move(action));
    // Not through Trace, which would hand the line back to this function.
    Log::Error(
        "CloudServices: Intentando hacer Acción de CloudServices sin dependencias resueltas y sin instancia de "
        "CloudServices_Template");
}

void CloudServices_Template::WaitDependencies(Action action) {
    Start(RunWhenReady(std::move(action)));
}

Routine CloudServices_Template::RunWhenReady(Action action) {
    while (!DependenciesValid) {
        // While the check runs both flags are false, so only `failed_` tells a wait that is over
        // from one that goes on. Without this line the loop would never end after a failed check.
        if (failed_) co_return;
        co_await NextFrame();
    }
    // Reached without waiting when the flag is already set on entry, as a direct call of
    // `WaitDependencies` may find it.
    co_await NextFrame();
    action();
}

}  // namespace zorvan
