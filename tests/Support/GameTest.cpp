/*
 * Starts, drives and ends runs of the game, and reads and writes its enciphered saves. Nearly all
 * actions become text commands that pass through `Ask`, which checks the answer and adds the time
 * they take to `elapsed_`. The next run takes its starting clock from that sum, so time goes
 * forward across restarts.
 */
#include "Support/GameTest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "Platform/Cipher.h"
#include "Platform/Desktop/System/Clocks.h"

namespace zorvan {

void GameTest::Start(const Arguments& arguments) {
    // `BeginRun` is evaluated first and ends the old run, so two runs never exist at once.
    session_ = std::make_unique<DriveHere>(BeginRun(arguments));
}

void GameTest::StartProcess(const Arguments& arguments) {
    session_ = std::make_unique<DriveProcess>(BeginRun(arguments));
}

GameTest::Arguments GameTest::BeginRun(const Arguments& arguments) {
    if (session_) Kill();
    platform::SteppedClock clock(*platform::FromTimestamp(StartTime));
    // Rounding up keeps a new run from starting before the last one ended: after 2.3 seconds it
    // starts at 12:00:03.
    clock.Advance(elapsed_ = std::ceil(elapsed_));
    Arguments all{"--data-dir", DataFolder(), "--assets", AssetFolder(),
                  "--eu",       "no",         "--now",    platform::ToTimestamp(clock.UnixTicks())};
    // The caller's options come after the defaults, which lets them take precedence.
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Pushes the sum past the whole second, so that even a run without commands is followed by one
    // that starts a second later.
    elapsed_ += 1.0 / Driver::FramesPerSecond;
    return all;
}

void GameTest::Quit() {
    Do("quit");
    session_.reset();
}

void GameTest::TearDown() {
    // The run ends before the log is read, so exceptions logged while it shuts down count as well.
    session_.reset();
    if (!expectsExceptions) {
        EXPECT_THAT(LogLines("[error] Exception in"), testing::IsEmpty());
    }
}

GameSession& GameTest::Session() {
    if (!session_) throw std::logic_error("the game is not running");
    return *session_;
}

void GameTest::Do(const std::string& command) {
    Ask(command);
}

Json GameTest::Ask(const std::string& command) {
    Json answer = Session().Send(command);
    // A missing "ok" reads as null and so fails like a false one. The throw comes before any time
    // is added.
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.dump());
    const bool timed = command.starts_with("step ") || command.starts_with("clock ");
    // For "step 0.5" the text from the space on is " 0.5", and `std::stod` skips the space. Other
    // commands carry no duration and are counted as two frames.
    elapsed_ += timed ? std::stod(command.substr(command.find(' '))) : 2.0 / Driver::FramesPerSecond;
    return answer;
}

void GameTest::Step(double seconds) {
    Do(fmt::format("step {}", seconds));
}
void GameTest::JumpClock(double seconds) {
    Do(fmt::format("clock {}", seconds));
}
void GameTest::Tap(Vec2 position) {
    Do(fmt::format("tap {} {}", position.x, position.y));
}

bool GameTest::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    constexpr double Stride = 0.05;
    // The limit is game time, not real time: the default of 10 seconds makes about 200 steps.
    for (double waited = 0; waited < maxSeconds; waited += Stride, Step(Stride)) {
        if (condition()) return true;
    }
    return condition();
}

Json GameTest::ReadSave(const Path& name) const {
    const Result<std::string> text =
        platform::Decipher(ReadFile(DataFolder() / name), build::SaveKey, build::SaveVector);
    if (!text) throw std::runtime_error(name.string() + " is missing, or " + text.Reason());
    return Json::parse(*text);
}

void GameTest::WriteSave(const Path& name, const Json& content) const {
    // A twin that differed would be taken for the newer record.
    std::filesystem::remove(DataFolder() / ("temp_" + name.string()));
    WriteFile(DataFolder() / name, *platform::Encipher(content.dump(), build::SaveKey, build::SaveVector));
}

}  // namespace zorvan
