#pragma once

#include "app/notifications/INotificationsAdapter.h"
#include "base/Subscription.h"

#include <memory>

namespace Corvane::Platform {
class IVaneAppController;
enum class VaneAppState;
enum class VaneSessionState;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun::Notifications {

// Plans the local reminders when the app goes to the background: asks every
// source, keeps at most one reminder per ten minutes across precedence
// groups, and hands the rest to the scheduler. Coming back cancels them all;
// a session start routes the notification the app was opened from.
//
// The background plan runs on the thread that delivers the app's state (the
// native message thread, while the main loop is paused); the permission's
// answer arrives there too. Nothing is locked: the two never overlap.
class LocalNotificationsPlanner {
public:
    static constexpr double TimeToRejectMinutes = 10.0;

    // Every service is required. Cancels whatever an earlier run left.
    LocalNotificationsPlanner(Platform::IVaneAppController& appController,
                              std::shared_ptr<INotificationsScheduler> scheduler,
                              std::shared_ptr<const ILocalNotificationsProvider> localNotificationsProvider,
                              std::shared_ptr<INotificationsAdapter> adapter);

    // Cancels everything and drops a plan still waiting for its sources.
    void Clear();
    // Asks for the permission; until it is granted nothing is planned.
    void RequestAccess();
    // Hands the launch notification's intent to the sources.
    void UpdateLaunchNotification();
    void OnApplicationForeground() { UpdateLaunchNotification(); }

    bool IsNotificationsAllowed() const { return _isNotificationsAllowed; }

private:
    void OnAccessResponse(bool isAllowed);
    void OnAppStateChanged(Platform::VaneAppState state);
    void OnSessionStateChanged(Platform::VaneSessionState state);
    void RequestAndSchedule();
    void Schedule();

    std::shared_ptr<INotificationsScheduler> _scheduler;
    std::shared_ptr<const ILocalNotificationsProvider> _localNotificationsProvider;
    std::shared_ptr<INotificationsAdapter> _adapter;
    bool _isNotificationsAllowed = false;
    Base::Subscription _ready;
    Base::Subscription _access;
    Base::Subscription _appState;
    Base::Subscription _sessionState;
};

} // namespace Corvane::Tallyrun::Notifications
