#pragma once

#include <functional>

#include "Support/DataFolderTest.h"
#include "Support/GameSession.h"

namespace zorvan {

/// The whole game, played as a player would. An object is named by its own name or by the end of its path, as in
/// "SettingsPopUp/closeButton"; steps in between may be left out. What cannot be done throws, which fails the test.
class GameTest : public DataFolderTest {
public:
    using Arguments = std::vector<std::string>;

    /// Starts the game on its splash, in this process; once in a test. `arguments` are options of `drive`, and
    /// replace the defaults: --eu no, --seed 1, --now StartTime.
    void Start(const Arguments& arguments = {});
    /// The same in a process of its own, as often as needed. A later start ends the run before it like a killed app,
    /// unless it has quit, and goes on with the same data folder and wall clock.
    void StartProcess(const Arguments& arguments = {});
    /// A clean quit.
    void Quit();
    /// Ends a run that has its own process, with no hooks.
    void Kill() { session_.reset(); }

    /// Any command of the protocol, such as "focus off" or "ads fail".
    void Do(const std::string& command);
    /// The same, with its answer.
    Json Ask(const std::string& command);
    void Step(double seconds);
    /// Steps until `condition` holds, asking twenty times a second. False when it did not in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10);
    void WaitForScene(const std::string& scene);
    void WaitForPopUp(const std::string& alias);
    void JumpClock(double seconds);

    /// Taps the frontmost target of that name that a tap reaches now.
    void Tap(std::string_view name);
    /// First waits until a tap reaches it, it has stopped moving, and its pop-up has finished entering.
    void TapWhenReady(std::string_view name);
    void Tap(const ScreenView::Item& item) { Tap(item.rect.Center()); }
    void Tap(Vec2 position);
    void Back() { Do("back"); }
    void Type(const std::string& text) { Do("type " + text); }
    void Shot(const Path& path) { Do("shot " + path.string()); }

    ScreenView Look() { return Session().Look(); }
    std::string Scene() { return Look().scene; }
    bool HasPopUp(std::string_view alias);
    /// The visible items of that name and those below them, from the back to the front.
    std::vector<ScreenView::Item> ItemsIn(std::string_view name);
    bool Sees(std::string_view name) { return !ItemsIn(name).empty(); }
    /// Whether some visible text holds `part`.
    bool SeesText(std::string_view part);
    bool CanTap(std::string_view name) { return Target(name).has_value(); }
    /// The frontmost text on or below the object.
    std::string TextOf(std::string_view name);

    /// A save file of the data folder, deciphered.
    Json ReadSave(const Path& name = "ProfileFile.dat") const;
    /// The record whole: its twin goes.
    void WriteSave(const Path& name, const Json& content) const;

    /// The driver of a run in this process.
    Driver& GetDriver() { return dynamic_cast<DriveHere&>(Session()).driver; }

    /// Otherwise an exception that the engine caught and logged fails the test.
    bool expectsExceptions = false;

protected:
    void TearDown() override;
    /// Throws with what the screen shows.
    [[noreturn]] void GiveUp(const std::string& problem);

private:
    GameSession& Session();
    Arguments BeginRun(const Arguments& arguments);
    std::optional<ScreenView::Item> Target(std::string_view name);

    std::unique_ptr<GameSession> session_;
    /// No less than the wall clock has moved since `StartTime`.
    double elapsed_ = 0;
};

}  // namespace zorvan
