#pragma once

#include <functional>

#include "App/Drive/Driver.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/DataFolderTest.h"

namespace zorvan {

/// The engine and the outside services on a headless device of 540 x 960, with an empty scene and no modules.
/// Positions are pixels from the top left.
class EngineTest : public DataFolderTest {
public:
    void Frames(int count = 1) { driver->Frames(count); }
    void Step(double seconds) { driver->Step(seconds); }
    /// Runs frames until `condition` holds. False when it did not in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    void Tap(Vec2 position) { driver->Tap(position); }
    /// Taps the middle of an object on a canvas, whatever lies over it.
    void Tap(const SceneObject& object) { Tap(CenterOf(object)); }
    static Vec2 CenterOf(const SceneObject& object);

    void Shot(const Path& path) { driver->Shot(path); }

    /// All other input, and the wall clock.
    std::unique_ptr<Driver> driver;

protected:
    /// The folders and the clock's start are filled in where `options` leaves them open.
    explicit EngineTest(Options options = {});

    /// Ends the engine while the members of a derived fixture, which its objects may refer to, are still there.
    void TearDown() override { driver.reset(); }
};

}  // namespace zorvan
