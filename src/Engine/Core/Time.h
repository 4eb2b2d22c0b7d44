#pragma once

#include <cstdint>

namespace zorvan {

/// The clock of frames, in seconds. Game time follows the scale and stands still under a `TimeHold`; real time does
/// not.
class Time {
public:
    /// No frame counts for more than this, however long it took.
    static constexpr float LongestFrame = 1.0f / 3;

    static inline float scale = 1;
    /// Game seconds of one step of physics; 0 runs none.
    static inline float physicsStep = 0.02f;

    static float Delta() { return delta_; }
    static float RealDelta() { return realDelta_; }
    static double Game() { return game_; }
    static double Real() { return real_; }
    static std::int64_t Frame() { return frame_; }

    /// The engine calls this as a frame begins.
    static void Advance(float realSeconds);

private:
    friend class TimeHold;

    static inline float delta_ = 0, realDelta_ = 0;
    static inline double game_ = 0, real_ = 0;
    static inline std::int64_t frame_ = 0;
    static inline int holds_ = 0;
};

/// Game time stands still while one of these exists, whatever the scale.
class TimeHold {
public:
    TimeHold() { ++Time::holds_; }
    TimeHold(const TimeHold&) = delete;
    ~TimeHold() { --Time::holds_; }
};

}  // namespace zorvan
