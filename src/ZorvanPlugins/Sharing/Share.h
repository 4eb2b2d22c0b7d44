#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

/// Hands a text, or a text with a capture of the screen, to the phone's share sheet.
class Share_Template : public Component {
public:
    using Objects = std::vector<Handle<SceneObject>>;

    static void Share(std::string subject, std::string title, std::string text);

    /// Captures a rectangle, in pixels from the bottom left, at the end of the frame. A size that makes no sense stands
    /// for the screen's, and such a position for 0. The listed objects are switched for the capture alone.
    virtual void ShareScreenshot(Objects DeactivateObjects, Objects ActiveObjects, std::string subject,
                                 std::string title, std::string text, int Width, int Height, int x, int y);
};

/// Shares the game's store link, and raises `GEvent_Share`.
class Share : public Share_Template {
public:
    static void DoShareTEXT();
    /// With a capture of the whole screen. Does nothing without the module.
    static void DoShareWithSCREENSHOT();

    /// For buttons.
    static void ShareTEXT() { DoShareTEXT(); }
    static void ShareWithSCREENSHOT() { DoShareWithSCREENSHOT(); }
    /// Lets the share tutorial close first, when that is showing.
    static void ShareText_Tutorial();
};

}  // namespace zorvan
