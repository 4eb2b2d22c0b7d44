/*
 * Takes a program from its arguments to its exit status. `Run` parses, then hands the options to
 * `Play`, which runs frames at a steady pace until a quit is requested, or to `AnswerCommands`,
 * which answers each input line with one output line. A standard exception from either becomes a
 * line on stderr and status 1.
 */
#include "App/Programs.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "App/Drive/Commands.h"
#include "App/Drive/Driver.h"
#include "App/Runtime.h"
#include "Platform/Desktop/System/Environment.h"

namespace zorvan {
namespace {

void Play(const Options& options) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::nanoseconds FrameTime{1'000'000'000 / Driver::FramesPerSecond};

    Runtime runtime(options);
    runtime.OpenGame();
    for (auto last = Clock::now(), due = last; !Engine::IsQuitRequested(); std::this_thread::sleep_until(due)) {
        const auto now = Clock::now();
        // `last` becomes `now` as its old value is read, so a frame gets the real time since the
        // one before; the first gets nearly none.
        runtime.GetEngine().RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count(), true);
        // Frames that were missed are not made up for.
        due = std::max(due + FrameTime, Clock::now());
    }
    runtime.GetEngine().Quit();
}

void AnswerCommands(const Options& options) {
    Driver driver(options);
    driver.OpenGame();
    for (std::string line; !driver.HasQuit();) {
        // The end of input stands for a killed app, so no hook may run.
        if (!std::getline(std::cin, line)) std::_Exit(EXIT_SUCCESS);
        // `endl` flushes, so a program that waits for this answer before it sends its next command
        // does not hang.
        std::cout << Answer(driver, line) << std::endl;
    }
}

}  // namespace

int Run(Program program, int argumentCount, char** arguments) {
    platform::ShareOneHeap();
    const auto parsed = ParseOptions(program, {arguments + 1, arguments + argumentCount});
    if (const auto* early = std::get_if<EarlyExit>(&parsed)) return early->Report();
    try {
        (program == Program::Game ? Play : AnswerCommands)(std::get<Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        return EarlyExit{EXIT_FAILURE, Path(arguments[0]).filename().string() + ": " + error.what()}.Report();
    }
}

}  // namespace zorvan
