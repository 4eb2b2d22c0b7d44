#pragma once

#include "Platform/Services/CloudCheck.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

/// The gate before every cloud service. It checks their dependencies once, and holds work back until they are ready.
class CloudServices_Template : public SingletonPersistant<CloudServices_Template> {
public:
    static inline bool DependenciesValid = false;
    /// Raised when the check ends, whatever its outcome.
    static inline Event<platform::DependencyStatus> OnDependenciesChecked;
    static inline Event<> OnDependenciesValid;

    /// Starts the check. `callback` runs when it has ended, well or not, which is within five seconds.
    virtual void Initialize(Action callback);

    /// Runs `action` now when the services are ready, and otherwise a frame after they become so. It is dropped when
    /// the check fails or there is no gate. Main thread only.
    static void DoCloudAction(Action action);
    void WaitDependencies(Action action);

    /// The check has ended and the services cannot be used in this run.
    static bool HasFailed() { return i() && i()->failed_; }
    /// An action handed over now is not dropped at once.
    static bool CanBecomeReady() { return DependenciesValid || (i() && !HasFailed()); }

private:
    Routine Check(Action callback);
    void Conclude(platform::DependencyStatus status);
    Routine RunWhenReady(Action action);

    bool failed_ = false;
};

}  // namespace zorvan
