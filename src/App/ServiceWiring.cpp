#include "App/ServiceWiring.h"

#include "Platform/Services/Services.h"

namespace zorvan {

ServiceWiring::ServiceWiring([[maybe_unused]] const Options& options) {}

ServiceWiring::~ServiceWiring() {
    while (!owned_.empty()) owned_.pop_back();
    platform::services = {};
}

}  // namespace zorvan
