#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Platform/Logs.h"
#include "Support/TempFolder.h"

namespace zorvan {

/// What `EngineTest` and `GameTest` share: a fresh data folder, assets of the test's own, and the two logs.
/// The locale is English and the time zone UTC; set `LC_ALL` or `TZ` for others.
class DataFolderTest : public testing::Test {
public:
    /// Where the wall clock starts.
    static constexpr const char* StartTime = "2030-01-10T12:00:00Z";

    Path DataFolder() const { return temp / "data"; }
    Path AssetFolder() const { return temp / "assets"; }

    /// Adds or replaces an asset such as "Settings/GameBehaviour.json". Call it before the asset is first loaded.
    void WriteAsset(const Path& path, std::string_view bytes);
    /// Changes members of a JSON asset by a merge patch, such as R"({"VersionCode": 3})".
    void PatchAsset(const Path& path, std::string_view patch);

    /// The lines of the engine's log that hold `part`; severities read "[info]", "[warning]" and "[error]".
    std::vector<std::string> LogLines(std::string_view part = "") const;
    std::vector<std::string> LoggedErrors() const { return LogLines("[error]"); }
    /// The entries of the service log for one service, or for one of its calls.
    std::vector<Json> ServiceCalls(std::string_view service, std::string_view call = "") const;

    const TempFolder temp;

protected:
    DataFolderTest();
    /// Shows the logged errors after a failure.
    ~DataFolderTest() override;
};

}  // namespace zorvan
