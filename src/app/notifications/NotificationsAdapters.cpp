/*
 * Gathers reminders from several sources into one list of NotificationData. A request to the
 * composite resets the sources and then asks them in turn; a source with its answer in hand
 * converts the items, marks itself ready and raises its ready event, and the composite raises its
 * own event once all of them are ready. Notifications() is meant to be read after that event. The
 * text of an opened notification travels the other way, from the composite down to the sources.
 */
#include "app/notifications/NotificationsAdapters.h"

#include "base/Exceptions.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "events/framework/api/IEventsPublicApi.h"

namespace Corvane::Tallyrun::Notifications {

LocalNotificationsAdapter::LocalNotificationsAdapter(
    std::shared_ptr<const ILocalNotificationsProvider> provider)
    : _provider(std::move(provider)) {
    // Notifications() uses the provider without a test, so null is refused here.
    if (!_provider) {
        throw Base::ArgumentNullException("provider");
    }
}

DcNotificationsAdapter::DcNotificationsAdapter(
    std::shared_ptr<DailyChallenge::DailyChallengeNotificationAdapter> adapter)
    : _adapter(std::move(adapter)) {
    if (!_adapter) {
        throw Base::ArgumentNullException("adapter");
    }
}

void DcNotificationsAdapter::OnNotificationsRequested() {
    if (!_adapter->HasSubscribers()) {
        // An empty list, not nullopt: it replaces the items kept from an earlier answer, which
        // nullopt would leave in place.
        OnNotificationsReceived(std::vector<DailyChallenge::NotificationData>{});
        return;
    }
    // The callback holds a bare `this`, so this object has to outlive a pending answer.
    _adapter->RequestNotifications([this](const std::vector<DailyChallenge::NotificationData>& items) {
        OnNotificationsReceived(items);
    });
}

NotificationData DcNotificationsAdapter::Convert(const DailyChallenge::NotificationData& item) const {
    return NotificationData(item.TimeToShow, item.Title, item.Body, NotificationChannel::DailyChallenges,
                            false, NotificationPriority::Dc);
}

EventsCoreNotificationAdapter::EventsCoreNotificationAdapter(
    std::function<std::shared_ptr<Events::IEventsPublicApi>()> events)
    : _events(std::move(events)) {}

void EventsCoreNotificationAdapter::OnNotificationsRequested() {
    const auto events = _events ? _events() : nullptr;
    // Without a framework the answer is nullopt: the source still turns ready, so the composite is
    // not held back, but it keeps its previous items.
    OnNotificationsReceived(events ? events->GetNotifications() : std::nullopt);
}

void EventsCoreNotificationAdapter::TryOpenFromNotification(const std::string& intentData) {
    if (const auto events = _events ? _events() : nullptr) {
        events->TryOpenFromNotification(intentData);
    }
}

NotificationData EventsCoreNotificationAdapter::Convert(const Events::EventNotificationData& item) const {
    // Event dates are local wall-clock readings counted as if they were UTC:
    // the reminder fires at the instant that reading names here.
    const Core::DateTime wallClock = Core::DateTime::FromTicks(
        Core::DateTime::UnixEpochTicks +
            static_cast<std::int64_t>(item.TimeUnixSec) * Core::TimeSpan::TicksPerSecond,
        Core::DateTimeKind::Local);
    // For example, 36000 reads as 10:00 on 1 January 1970; on a device two hours ahead of UTC the
    // reminder is set for 08:00 UTC.
    return NotificationData(wallClock.ToUniversalTime(), item.Title, item.Text,
                            NotificationChannel::EventsCore, false, NotificationPriority::EventsCore,
                            item.Intent);
}

// Members are initialised in declaration order, so _adapters must stay declared before
// _readySubscriptions, whose size is read from it and not from the moved-from parameter.
CompositeNotificationsAdapter::CompositeNotificationsAdapter(
    std::vector<std::shared_ptr<INotificationsAdapter>> adapters)
    : _adapters(std::move(adapters)), _readySubscriptions(_adapters.size()) {
    for (const auto& adapter : _adapters) {
        if (!adapter) {
            throw Base::ArgumentNullException("adapters");
        }
    }
}

bool CompositeNotificationsAdapter::AreNotificationsReady() const {
    for (const auto& adapter : _adapters) {
        if (!adapter->AreNotificationsReady()) {
            return false;
        }
    }
    return true;
}

void CompositeNotificationsAdapter::Reset() {
    for (const auto& adapter : _adapters) {
        adapter->Reset();
    }
}

void CompositeNotificationsAdapter::RequestNotifications() {
    // All are reset before the first is asked; otherwise a source still ready from the last round
    // would let an early answer complete this one too soon.
    Reset();
    for (std::size_t i = 0; i < _adapters.size(); ++i) {
        // Subscribed once, even when an earlier request is still waiting.
        _readySubscriptions[i] =
            _adapters[i]->OnReady().Subscribe([this, i](INotificationsAdapter&) { OnAdapterReady(i); });
        // The subscription must already be in place, because a source may answer inside this call.
        _adapters[i]->RequestNotifications();
    }
}

void CompositeNotificationsAdapter::OnAdapterReady(std::size_t index) {
    _readySubscriptions[index] = {};
    if (AreNotificationsReady()) {
        _onReady.Invoke(*this);
    }
}

std::vector<NotificationData> CompositeNotificationsAdapter::Notifications() const {
    std::vector<NotificationData> all;
    for (const auto& adapter : _adapters) {
        // The source returns its list by value, so moving the items out leaves its own copy
        // intact.
        for (NotificationData& item : adapter->Notifications()) {
            all.push_back(std::move(item));
        }
    }
    return all;
}

void CompositeNotificationsAdapter::TryOpenNotification(const std::string& intentData) {
    // No source is picked by the text: all receive it, and the local and daily challenge ones
    // ignore it.
    for (const auto& adapter : _adapters) {
        adapter->TryOpenNotification(intentData);
    }
}

} // namespace Corvane::Tallyrun::Notifications
