#pragma once

#include "ZorvanPlugins/Toasts/Toast.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Starts the toasts' set-up, and does not wait for it.
class ToastInitializer : public Module<ToastInitializer> {
public:
    static constexpr auto Name = "Toast";
    static constexpr auto ScriptingSymbol = "Z_TST";

    void Initialize(const ZorvanInitParameters& parameters) override {
        Toast::Initialize(nullptr);
        parameters.Callback();
    }
};

}  // namespace zorvan
