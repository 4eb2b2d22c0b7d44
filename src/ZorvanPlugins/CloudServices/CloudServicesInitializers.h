#pragma once

#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the gate, and is ready when its check has ended.
class CloudServices_TemplateInitializer : public Module<CloudServices_TemplateInitializer> {
public:
    static constexpr auto Name = "CloudServices";
    static constexpr auto ScriptingSymbol = "Z_CLD";

    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.hostObject->Add<CloudServices_Template>().Initialize(parameters.Callback);
    }
};

/// Only a place in the order of modules: `Trace` writes the crash reports, through the gate.
class CrashReportsInitializer : public Module<CrashReportsInitializer> {
public:
    static constexpr auto Name = "CrashReports";
    static constexpr auto ScriptingSymbol = "Z_CRR";
    static constexpr std::array Dependencies{"CloudServices"};
};

}  // namespace zorvan
