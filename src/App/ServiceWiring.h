#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "App/Options/Options.h"

namespace zorvan {

/// Chooses and owns the outside services. `platform::services` is filled in for as long as this lives.
class ServiceWiring {
public:
    /// `platform::device` is filled in already.
    explicit ServiceWiring(const Options& options);
    ~ServiceWiring();

private:
    /// Makes a service, which may use those made before it.
    template <class Service, class... Arguments>
    Service* Own(Arguments&&... arguments) {
        const auto service = std::make_shared<Service>(std::forward<Arguments>(arguments)...);
        owned_.push_back(service);
        return service.get();
    }

    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace zorvan
