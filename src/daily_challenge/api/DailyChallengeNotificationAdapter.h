#pragma once

#include "base/Event.h"
#include "core/runtime/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

// A reminder of the daily challenge (not the game's record of that name).
struct NotificationData {
    std::int32_t Id = 0;
    std::string Title;
    std::string Body;
    std::string LargeIcon;
    Core::DateTime TimeToShow;
};

// The game's side of the daily challenge's reminders: the game asks, the
// module (once it has subscribed to NotificationsRequest) answers through
// AddNotifications. One request is answered at most once.
class DailyChallengeNotificationAdapter {
public:
    using Callback = std::function<void(const std::vector<NotificationData>&)>;

    Base::Event<>& NotificationsRequest() { return _request; }
    bool HasSubscribers() const { return !_request.Empty(); }

    // Keeps `callback` for the answer, then asks the module when one listens.
    void RequestNotifications(Callback callback) {
        _callback = std::move(callback);
        if (HasSubscribers()) {
            _request.Invoke();
        }
    }
    // The module's answer: goes to the kept callback, which is then forgotten.
    void AddNotifications(const std::vector<NotificationData>& items) {
        if (Callback callback = std::exchange(_callback, nullptr)) {
            callback(items);
        }
    }
    void Unsubscribe() { _callback = nullptr; }

private:
    Base::Event<> _request;
    Callback _callback;
};

} // namespace Corvane::Tallyrun::DailyChallenge
