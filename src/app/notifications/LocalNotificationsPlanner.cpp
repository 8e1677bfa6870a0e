/*
 * Turns app and session state changes into a set of scheduled reminders. A state change first
 * cancels what is scheduled; going to the background then asks the adapter for items, and its
 * ready event leads to Schedule, which filters them by time and passes them on. Nothing is planned
 * until RequestAccess has been answered with a grant. The subscriptions capture this object, so it
 * must stay at one address while they live.
 */
#include "app/notifications/LocalNotificationsPlanner.h"

#include "base/Exceptions.h"
#include "core/api/IVaneAppController.h"

#include <cmath>
#include <map>

namespace Corvane::Tallyrun::Notifications {

LocalNotificationsPlanner::LocalNotificationsPlanner(
    Platform::IVaneAppController& appController, std::shared_ptr<INotificationsScheduler> scheduler,
    std::shared_ptr<const ILocalNotificationsProvider> localNotificationsProvider,
    std::shared_ptr<INotificationsAdapter> adapter)
    : _scheduler(std::move(scheduler)), _localNotificationsProvider(std::move(localNotificationsProvider)),
      _adapter(std::move(adapter)) {
    // The members are tested because the parameters have been moved from; the exception names the
    // first one that is null.
    if (!_scheduler || !_localNotificationsProvider || !_adapter) {
        throw Base::ArgumentNullException(!_scheduler                    ? "scheduler"
                                          : !_localNotificationsProvider ? "localNotificationsProvider"
                                                                         : "adapter");
    }
    _appState =
        appController.AppStateChanged().Subscribe([this](Platform::VaneAppState s) { OnAppStateChanged(s); });
    _sessionState = appController.SessionStateChanged().Subscribe(
        [this](Platform::VaneSessionState s) { OnSessionStateChanged(s); });
    Clear();
}

void LocalNotificationsPlanner::Clear() {
    _scheduler->Clear();
    _ready = {};
}

void LocalNotificationsPlanner::RequestAccess() {
    // The subscription comes before the request, so an answer given during the request is still
    // heard.
    _access = _scheduler->AccessResponse().Subscribe([this](bool allowed) { OnAccessResponse(allowed); });
    _scheduler->RequestAccess();
}

void LocalNotificationsPlanner::OnAccessResponse(bool isAllowed) {
    // One answer serves one request; hearing another needs a new RequestAccess.
    _access = {};
    _isNotificationsAllowed = isAllowed;
    if (!isAllowed) {
        return;
    }
    for (const NotificationChannelData& channel : _localNotificationsProvider->GetChannels()) {
        if (channel.channel != NotificationChannel::Unspecified) {
            _scheduler->CreateChannel(channel);
        }
    }
}

void LocalNotificationsPlanner::OnAppStateChanged(Platform::VaneAppState state) {
    // The old plan goes on any change of state, so a return to the background starts from an empty
    // schedule and does not post the same reminders twice.
    Clear();
    if (state == Platform::VaneAppState::background) {
        RequestAndSchedule();
    }
}

void LocalNotificationsPlanner::OnSessionStateChanged(Platform::VaneSessionState state) {
    if (state == Platform::VaneSessionState::started || state == Platform::VaneSessionState::merged) {
        Clear();
        UpdateLaunchNotification();
    }
}

void LocalNotificationsPlanner::RequestAndSchedule() {
    if (!_isNotificationsAllowed) {
        return;
    }
    // Subscribed before the request because the adapter may be ready at once. Dropping the
    // subscription on the first event makes one request give one plan.
    _ready = _adapter->OnReady().Subscribe([this](INotificationsAdapter&) {
        _ready = {};
        Schedule();
    });
    _adapter->RequestNotifications();
}

void LocalNotificationsPlanner::UpdateLaunchNotification() {
    const std::string intent = _scheduler->UpdateLaunchNotification();
    if (!intent.empty()) {
        _adapter->TryOpenNotification(intent);
    }
}

void LocalNotificationsPlanner::Schedule() {
    std::map<std::int32_t, std::vector<NotificationData>> groups;
    // The returned vector is a temporary used only by this loop, so its items can be moved out.
    // The map then yields the groups in ascending priority, lowest value first.
    for (NotificationData& item : _adapter->Notifications()) {
        groups[item.priority].push_back(std::move(item));
    }
    // Compared as instants: event reminders carry UTC times, the others
    // local ones.
    std::vector<Core::DateTime> planned;
    for (const auto& [priority, items] : groups) {
        std::vector<Core::DateTime> plannedNow;
        for (const NotificationData& item : items) {
            const Core::DateTime instant = item.dateTime.ToUniversalTime();
            bool rejected = false;
            // Only earlier groups are compared. With 19:00 planned in group 4, a group 5 item at
            // 19:10 is rejected and one at 19:11 is kept; two group 5 items at 19:11 and 19:13 are
            // both kept.
            for (const Core::DateTime& other : planned) {
                if (std::abs((instant - other).TotalMinutes()) <= TimeToRejectMinutes) {
                    rejected = true;
                    break;
                }
            }
            // A skipped item never enters the planned times, so it cannot push out an item of a
            // later group.
            if (rejected || item.channel == NotificationChannel::Unspecified) {
                continue;
            }
            _scheduler->Schedule(item, false);
            plannedNow.push_back(instant);
        }
        planned.insert(planned.end(), plannedNow.begin(), plannedNow.end());
    }
    // Called even when no item was kept, so the scheduler sees the end of each plan.
    _scheduler->FinishScheduling();
}

} // namespace Corvane::Tallyrun::Notifications
