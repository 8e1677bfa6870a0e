#pragma once

#include "app/notifications/INotificationsAdapter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {
class DailyChallengeNotificationAdapter;
struct NotificationData;
} // namespace Corvane::Tallyrun::DailyChallenge
namespace Corvane::Tallyrun::Events {
class IEventsPublicApi;
struct EventNotificationData;
} // namespace Corvane::Tallyrun::Events

namespace Corvane::Tallyrun::Notifications {

// The game's own reminders: always ready, answered at once.
class LocalNotificationsAdapter final : public INotificationsAdapter {
public:
    // `provider` is required.
    explicit LocalNotificationsAdapter(std::shared_ptr<const ILocalNotificationsProvider> provider);

    bool AreNotificationsReady() const override { return true; }
    Base::Event<INotificationsAdapter&>& OnReady() override { return _onReady; }
    void Reset() override {}
    void RequestNotifications() override { _onReady.Invoke(*this); }
    std::vector<NotificationData> Notifications() const override { return _provider->GetNotifications(); }
    void TryOpenNotification(const std::string&) override {}

private:
    std::shared_ptr<const ILocalNotificationsProvider> _provider;
    Base::Event<INotificationsAdapter&> _onReady;
};

// A source that answers later with items of its own type T. An answer of
// none keeps the items of the previous one.
template <typename T> class ContinuationNotificationsAdapterBase : public INotificationsAdapter {
public:
    bool AreNotificationsReady() const override { return _ready; }
    Base::Event<INotificationsAdapter&>& OnReady() override { return _onReady; }
    void Reset() override { _ready = false; }
    void RequestNotifications() override {
        _ready = false;
        OnNotificationsRequested();
    }
    std::vector<NotificationData> Notifications() const override {
        return _notifications.value_or(std::vector<NotificationData>{});
    }
    void TryOpenNotification(const std::string& intentData) override { TryOpenFromNotification(intentData); }

protected:
    virtual void OnNotificationsRequested() = 0;
    virtual void TryOpenFromNotification(const std::string& intentData) = 0;
    virtual NotificationData Convert(const T& item) const = 0;

    void OnNotificationsReceived(const std::optional<std::vector<T>>& items) {
        _ready = true;
        if (items) {
            std::vector<NotificationData> converted;
            converted.reserve(items->size());
            for (const T& item : *items) {
                converted.push_back(Convert(item));
            }
            _notifications = std::move(converted);
        }
        _onReady.Invoke(*this);
    }

private:
    bool _ready = false;
    std::optional<std::vector<NotificationData>> _notifications;
    Base::Event<INotificationsAdapter&> _onReady;
};

// The daily challenge's seven reminders. Until its module listens, a
// request is answered at once with none (a source that never answers would
// hold back the whole plan).
class DcNotificationsAdapter final
    : public ContinuationNotificationsAdapterBase<DailyChallenge::NotificationData> {
public:
    // `adapter` is required.
    explicit DcNotificationsAdapter(
        std::shared_ptr<DailyChallenge::DailyChallengeNotificationAdapter> adapter);

protected:
    void OnNotificationsRequested() override;
    void TryOpenFromNotification(const std::string&) override {}
    NotificationData Convert(const DailyChallenge::NotificationData& item) const override;

private:
    std::shared_ptr<DailyChallenge::DailyChallengeNotificationAdapter> _adapter;
};

// The live-ops events' reminders, answered at once from the events
// framework found by `events` (which may give none: no framework).
class EventsCoreNotificationAdapter final
    : public ContinuationNotificationsAdapterBase<Events::EventNotificationData> {
public:
    explicit EventsCoreNotificationAdapter(std::function<std::shared_ptr<Events::IEventsPublicApi>()> events);

protected:
    void OnNotificationsRequested() override;
    void TryOpenFromNotification(const std::string& intentData) override;
    NotificationData Convert(const Events::EventNotificationData& item) const override;

private:
    std::function<std::shared_ptr<Events::IEventsPublicApi>()> _events;
};

// The three sources as one: ready when every one is; items in source order.
class CompositeNotificationsAdapter final : public INotificationsAdapter {
public:
    // Throws ArgumentNullException "adapters" when a source is null.
    explicit CompositeNotificationsAdapter(std::vector<std::shared_ptr<INotificationsAdapter>> adapters);

    bool AreNotificationsReady() const override;
    Base::Event<INotificationsAdapter&>& OnReady() override { return _onReady; }
    void Reset() override;
    void RequestNotifications() override;
    std::vector<NotificationData> Notifications() const override;
    void TryOpenNotification(const std::string& intentData) override;

private:
    void OnAdapterReady(std::size_t index);

    std::vector<std::shared_ptr<INotificationsAdapter>> _adapters;
    std::vector<Base::Subscription> _readySubscriptions;
    Base::Event<INotificationsAdapter&> _onReady;
};

} // namespace Corvane::Tallyrun::Notifications
