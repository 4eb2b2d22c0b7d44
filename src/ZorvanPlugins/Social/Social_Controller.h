#pragma once

#include "Engine/Scene/Component.h"

namespace zorvan {

/// Tells the social network whenever the app starts or comes back.
class Social_Controller : public Component {
public:
    /// The player has reached this level of experience.
    static void LogAchieveLevelEvent(float level);

    void OnStart() override { ReportActivation(); }
    void OnPause(bool paused) override;

private:
    static void ReportActivation();
};

}  // namespace zorvan
