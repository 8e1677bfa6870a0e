#pragma once

#include "app/notifications/INotificationsAdapter.h"
#include "base/Subscription.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Platform {
class ILocalNotifications;
class IVaneUtils;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun::Notifications {

// A channel's id on the device: its member's name, else its decimal digits.
std::string ToId(NotificationChannel channel);

// The scheduler over the device's notification service. The ids the device
// gives are kept under "NotificationIds" (a JSON list of 32-bit integers in
// the text provider), so a new run's first Clear cancels what an earlier
// run posted; the list is never trimmed.
class NotificationSchedulerAndroid final : public INotificationsScheduler {
public:
    static constexpr std::string_view DataKey = "NotificationIds";
    static constexpr std::string_view SmallIcon = "default_icon";

    // Every service is required.
    NotificationSchedulerAndroid(
        std::shared_ptr<const Localization::ILocalizationController> localizationController,
        std::shared_ptr<DataManagement::IDataProvider> dataProvider,
        std::shared_ptr<Platform::IVaneUtils> vaneUtils,
        std::shared_ptr<Platform::ILocalNotifications> notifications);

    void RequestAccess() override;
    void CreateChannel(const NotificationChannelData& channelData) override;
    void Clear() override;
    // A reminder whose localised title or body has no text is not posted
    // (the device would show an empty one); it is reported once.
    void Schedule(const NotificationData& data, bool showInForeground) override;
    void FinishScheduling() override;
    Base::Event<bool>& AccessResponse() override { return _accessResponse; }
    std::string UpdateLaunchNotification() override;

private:
    std::shared_ptr<const Localization::ILocalizationController> _localizationController;
    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    std::shared_ptr<Platform::IVaneUtils> _vaneUtils;
    std::shared_ptr<Platform::ILocalNotifications> _notifications;
    std::vector<std::int32_t> _cachedIds;
    Base::Event<bool> _accessResponse;
    Base::Subscription _permission;
};

// Grants at once and posts nothing.
class NotificationSchedulerMock final : public INotificationsScheduler {
public:
    void RequestAccess() override {
        if (!_accessResponse.Empty()) {
            _accessResponse.Invoke(true);
        }
    }
    void CreateChannel(const NotificationChannelData&) override {}
    void Clear() override {}
    void Schedule(const NotificationData&, bool) override {}
    void FinishScheduling() override {}
    Base::Event<bool>& AccessResponse() override { return _accessResponse; }
    std::string UpdateLaunchNotification() override { return {}; }

private:
    Base::Event<bool> _accessResponse;
};

} // namespace Corvane::Tallyrun::Notifications
