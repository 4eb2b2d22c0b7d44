#pragma once

#include <memory>
#include <string>
#include <vector>

#include "App/Drive/Driver.h"
#include "App/Drive/ScreenView.h"
#include "Support/ChildProcess.h"

namespace zorvan {

/// One run of the whole game, spoken to in the `drive` protocol.
class GameSession {
public:
    virtual ~GameSession() = default;

    virtual Json Send(const std::string& command) = 0;
    virtual ScreenView Look() = 0;
};

/// A run inside this process, where the test can reach the managers. A process has room for one.
class DriveHere : public GameSession {
public:
    explicit DriveHere(const std::vector<std::string>& arguments);

    Json Send(const std::string& command) override;
    ScreenView Look() override { return ScreenView::Now(); }

    Driver driver;
};

/// A run of the `drive` program. Unless it has quit, it ends like a killed app. A crash or a leak fails the test.
class DriveProcess : public GameSession {
public:
    explicit DriveProcess(std::vector<std::string> arguments);
    ~DriveProcess() override;

    Json Send(const std::string& command) override;
    ScreenView Look() override;

private:
    ChildProcess process_;
};

}  // namespace zorvan
