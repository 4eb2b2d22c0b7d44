/*
 * Drives the account side of the game for tests: it reads and writes database nodes through the
 * platform's service and signs in through the pop-ups. Each database call hands a task's completer
 * to the service, runs one frame and then takes the value, so the answer has to arrive within that
 * frame.
 */
#include "Support/OnlineTest.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Task.h"
#include "Platform/Services/Services.h"

namespace zorvan {

void OnlineTest::Store(const std::string& path, const platform::DataValue& value) {
    const Task<> write;
    platform::services.database->Write(path, value, write.Completer());
    GetDriver().Frames(1);
    write.Value();
}

platform::DataValue OnlineTest::Stored(const std::string& path) {
    const Task<platform::NodeSnapshot> read;
    platform::services.database->Read(path, {}, read.Completer());
    GetDriver().Frames(1);
    // A node that does not exist gives a default value, as there is no JSON to parse.
    return read.Value().Exists() ? platform::DataValue::parse(read.Value().json) : platform::DataValue();
}

void OnlineTest::SignInAs(const std::string& name, const std::string& photoUrl) {
    TapWhenReady("LoginPopUp/signInBtn");
    TapWhenReady("SignInDialog/nameField");
    Type(name);
    Tap("SignInDialog/photoField");
    if (!photoUrl.empty()) Type(photoUrl);
    Tap("SignInDialog/confirmButton");
    if (!StepUntil([this] { return !HasPopUp("LoginPopUp"); })) throw std::runtime_error("the sign-in did not end");
}

std::vector<std::string> OnlineTest::ReportedErrors() {
    // Gives pending reports time to reach the recorded calls.
    Step(0.05);
    std::vector<std::string> errors;
    for (const Json& call : ServiceCalls("crash", "RecordException")) errors.push_back(call["message"]);
    return errors;
}

std::string OnlineTest::Png(int width, int height, platform::Rgba color) {
    return *platform::EncodePng({width, height, std::vector(width * height, color)});
}

}  // namespace zorvan
