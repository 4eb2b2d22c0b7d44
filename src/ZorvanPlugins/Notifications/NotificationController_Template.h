#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Json/JsonFields.h"
#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Notifications/NotificationSettings.h"

namespace zorvan {

/// Has reminders scheduled whenever the app loses the focus or quits, and cancels them whenever it returns or starts.
/// Their ids are kept in the profile. What is scheduled, and what a tap does, is up to the game's class.
class NotificationController_Template : public Component {
public:
    static constexpr auto prefsPathFromResources = "NotificatonSettings";

    static inline std::shared_ptr<NotificationSettings> mySettings;
    /// The last id that a reminder was given.
    static inline int autoID = 0;
    static inline bool Initialized = false;

    /// Null until it is set up.
    platform::Reminders* Platform = nullptr;
    /// A reminder has opened the app; its tap is handled next.
    Event<> LocalNotificationDelivered;

    /// Throws when it has been set up before; the operations below throw when it has not.
    void Initialize(std::shared_ptr<NotificationSettings> settings);

    /// Does nothing while the player has reminders switched off.
    void ScheduleNotification(const platform::Reminder& notification);
    void ScheduleNotification(const NotificationParameters& parameters, const std::string& data);
    void ScheduleNotification(const NotificationParameters& parameters, Moment deliveryTime, const std::string& data);
    static platform::Reminder TransformNot(const NotificationParameters& parameters, const std::string& data);

    void CancelNotification(int id) { Ready().Cancel(id); }
    void CancelAllNotifications() { Ready().CancelAll(); }
    void DismissNotification(int id) { Ready().Dismiss(id); }
    void DismissAllNotifications() { Ready().DismissAll(); }

    template <class T>
    static std::optional<T> JsonHashToClass(const std::string& text) {
        if (text.empty()) return std::nullopt;
        if (Result<T> record = FromJson<T>(text)) return std::move(*record);
        Trace::LogError("NotificationHash: Transform from Json was ERROR");
        return std::nullopt;
    }
    /// Empty for a type that lists no fields.
    template <class T>
    static std::string HashClassToJson([[maybe_unused]] T record) {
        if constexpr (requires { &T::Fields; }) return ToJson(record);
        return "";
    }

    virtual void UnScheduleNotifications() = 0;
    virtual void ScheduleNotifications() = 0;
    /// `payload` is that of the reminder that started the app, or empty.
    virtual void Initialize_Notifications(const std::string& payload) = 0;
    virtual bool UseNotifications_Settings() const = 0;
    virtual void NotificationClicked(const std::string& payload) = 0;

    void OnFocus(bool focused) override;
    void OnQuit() override { OnFocus(false); }
    void OnDestroy() override;

private:
    static std::vector<int>& ScheduledNotificationIDs();

    platform::Reminders& Ready() const;
    void OnForegrounding(bool checkNot);
    void OnBackgrounding();
    void HandleTap(const platform::Reminder& tapped);
    void ClearAll();
};

}  // namespace zorvan
