#pragma once

#include "Platform/Bitmap.h"
#include "Platform/Services/Database.h"
#include "Support/PlayerTest.h"

namespace zorvan {

/// The whole game, with a hand on its database.
class OnlineTest : public PlayerTest {
public:
    /// For a run in this process.
    void Store(const std::string& path, const platform::DataValue& value);
    platform::DataValue Stored(const std::string& path);

    /// Goes through the open login pop-up and the account's dialog, until the pop-up has closed.
    void SignInAs(const std::string& name, const std::string& photoUrl = "");

    /// What has gone to the crash reports, without the stacks.
    std::vector<std::string> ReportedErrors();

    /// The bytes of a picture in one colour.
    static std::string Png(int width, int height, platform::Rgba color = {255, 0, 0, 255});
};

}  // namespace zorvan
