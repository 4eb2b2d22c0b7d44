#pragma once

#include "Platform/Result.h"

namespace zorvan::platform {

/// Whether the device has what the cloud services need. Anything but `Available` is a failure.
enum class DependencyStatus { Available, Unavailable, TimedOut };

/// The check that has to pass before any cloud service is used.
class CloudCheck {
public:
    virtual ~CloudCheck() = default;

    /// Verifies the dependencies, and repairs them where it can.
    virtual void CheckAndFix(Completion<DependencyStatus> done) = 0;
};

}  // namespace zorvan::platform
