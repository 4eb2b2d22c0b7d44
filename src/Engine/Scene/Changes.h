#pragma once

namespace zorvan {

/// What has to be done again before the next picture. A frame that sets neither flag lays out and draws nothing.
struct Changes {
    static inline bool needsLayout = true;
    static inline bool needsDrawing = true;
    /// Goes up with every call of `Layout`.
    static inline unsigned layoutCount = 0;

    static void Look() { needsDrawing = true; }
    static void Layout() {
        needsLayout = needsDrawing = true;
        ++layoutCount;
    }
};

}  // namespace zorvan
