#pragma once

#include "Support/EngineTest.h"

namespace zorvan {

/// An `EngineTest` with the cloud gate open, so that what `Trace` logs reaches the crash reports.
class TracedTest : public EngineTest {
public:
    /// What has been logged so far, without the stacks. Each runs a frame first.
    std::vector<std::string> Warnings();
    std::vector<std::string> Errors();

protected:
    explicit TracedTest(Options options = {});
};

}  // namespace zorvan
