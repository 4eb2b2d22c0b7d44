#pragma once

#include "ZorvanPlugins/GameFlow/SceneNames.h"
#include "ZorvanPlugins/Notifications/NotificationController_Template.h"

namespace zorvan {

/// The game's reminders: after two hours, after a day, and when the arcade lives are full again.
class NotificationController : public NotificationController_Template {
public:
    static constexpr auto SplashSceneName = SceneNames::splashSceneName;

    /// That of the reminder that started the app, until the splash has been left.
    static inline std::optional<NotificationPayload_primary> PreloadNotificationPayload;
    bool SpecialActionWhenClicked = false;

    static bool OpenedThroughNotification() { return PreloadNotificationPayload.has_value(); }
    /// Only false has an effect.
    static void SetOpenedThroughNotification(bool opened) {
        if (!opened) PreloadNotificationPayload.reset();
    }

    void UnScheduleNotifications() override {}
    void ScheduleNotifications() override;
    void Initialize_Notifications(const std::string& payload) override;
    bool UseNotifications_Settings() const override;
    void NotificationClicked(const std::string& payload) override;

    /// None of the three kinds of reminder leads anywhere special.
    void DoSpecialAction(const NotificationPayload_primary&) { SetOpenedThroughNotification(false); }
    void FireNotificationClicked(const std::string& payload, const NotificationPayload_primary& data);
    /// Until the arcade lives are full. 0 when they are, or never will be.
    static int CalculateArcadeHours();

private:
    void Schedule(const NotificationParameters& parameters, const char* type);
    Routine RunLaunchAction();
};

}  // namespace zorvan
