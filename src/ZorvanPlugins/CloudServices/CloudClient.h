#pragma once

#include <memory>

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"

namespace zorvan {

/// Base of a manager `T` that sets itself up from its settings once the cloud gate has found the services usable.
template <class T, class Settings>
class CloudClient : public SingletonNonPersistant<T> {
public:
    bool isInitialized = false;
    std::shared_ptr<Settings> set;

    static bool DependencyChecked() { return CloudServices_Template::DependenciesValid; }

    /// Without settings the manager is never set up.
    virtual void Initialize(std::shared_ptr<Settings> settings) {
        set = std::move(settings);
        if (!set) {
            Trace::LogErrorFormat("ERROR: {0} is missing or of the wrong type", T::prefsPathFromResources);
        } else if (DependencyChecked()) {
            SetUpOnce();
        } else {
            CloudServices_Template::OnDependenciesValid.AddUnique({this, &CloudClient::SetUpOnce});
        }
    }

private:
    virtual void SetUp() = 0;

    void SetUpOnce() {
        CloudServices_Template::OnDependenciesValid.Remove(this, &CloudClient::SetUpOnce);
        if (!isInitialized) SetUp();
    }
};

}  // namespace zorvan
