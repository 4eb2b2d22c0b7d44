#pragma once

#include "Engine/Core/Handle.h"
#include "Platform/Services/ShareSheet.h"

namespace zorvan {

class SceneObject;

/// The desktop's share sheet: it rises over the game, shows what is being shared and copies the text. A shared picture
/// is opened, or shown in its folder, by the desktop's own handler.
class WindowShareSheet : public platform::ShareSheet {
public:
    /// Replaces a sheet that is still open.
    void Open(const platform::SharedContent& content) override;

private:
    Handle<SceneObject> view_;
};

}  // namespace zorvan
