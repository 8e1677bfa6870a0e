/*
 * Carries notifications from the game's records to the device's notification service, translating
 * their texts and choosing their channel ids. Posted ids are gathered in memory by Schedule and
 * written to the data provider by FinishScheduling, which lets Clear cancel them in a later run of
 * the app. The permission request and the launch intent are passed through in the forms the
 * planner expects.
 */
#include "app/notifications/NotificationScheduler.h"

#include "base/Exceptions.h"
#include "core/api/CorvaneAnalytics.h"
#include "core/api/ILocalizationController.h"
#include "core/data/CoreDataValues.h"
#include "core/data/IDataProvider.h"
#include "platform/api/ILocalNotifications.h"
#include "session/api/platform/IVaneUtils.h"

#include <algorithm>

namespace Corvane::Tallyrun::Notifications {

// The enum's name table supplies the id, so DailyChallenges gives "DailyChallenges", while a value
// missing from the table, say 7, gives "7". Changing a name changes the id, and the device would
// then treat it as a different channel.
std::string ToId(NotificationChannel channel) {
    if (const auto name = Base::NameIn(EnumNames(NotificationChannel{}), channel)) {
        return std::string(*name);
    }
    return std::to_string(static_cast<std::int32_t>(channel));
}

NotificationSchedulerAndroid::NotificationSchedulerAndroid(
    std::shared_ptr<const Localization::ILocalizationController> localizationController,
    std::shared_ptr<DataManagement::IDataProvider> dataProvider,
    std::shared_ptr<Platform::IVaneUtils> vaneUtils,
    std::shared_ptr<Platform::ILocalNotifications> notifications)
    : _localizationController(std::move(localizationController)), _dataProvider(std::move(dataProvider)),
      _vaneUtils(std::move(vaneUtils)), _notifications(std::move(notifications)) {
    if (!_localizationController || !_dataProvider || !_vaneUtils || !_notifications) {
        throw Base::ArgumentNullException(!_localizationController ? "localizationController"
                                          : !_dataProvider         ? "dataProvider"
                                          : !_vaneUtils            ? "vaneUtils"
                                                                   : "notifications");
    }
}

void NotificationSchedulerAndroid::RequestAccess() {
    // Subscribed before asking, so an immediate answer is not lost, and released on the first
    // answer, so that one request is answered once.
    _permission = _vaneUtils->RequestForNotificationsResult().Subscribe([this](bool allowed) {
        _permission = {};
        if (!_accessResponse.Empty()) {
            _accessResponse.Invoke(allowed);
        }
    });
    _vaneUtils->RequestPermissionForNotifications();
}

void NotificationSchedulerAndroid::CreateChannel(const NotificationChannelData& channelData) {
    const std::string id = ToId(channelData.channel);
    // An existing channel is left as it is, so new titles, descriptions or importance in the
    // settings do not reach a device that already has the id.
    if (const auto existing = _notifications->FindChannel(id); existing && existing->Id == id) {
        return;
    }
    Platform::NotificationChannelSpec channel;
    channel.Id = id;
    channel.Name = _localizationController->GetValueByKey(channelData.title);
    channel.Description = _localizationController->GetValueByKey(channelData.desc);
    // The cast carries the number over unchanged, so both enums must use the same values for the
    // same levels.
    channel.Importance = static_cast<Platform::NotificationImportance>(channelData.importance);
    channel.ShowBadge = true;
    _notifications->RegisterChannel(channel);
}

// The foreground flag is ignored.
void NotificationSchedulerAndroid::Schedule(const NotificationData& data, bool) {
    Platform::LocalNotification notification;
    notification.Title = data.titleKey;
    notification.Body = data.descriptionKey;
    if (data.requireLocalization) {
        notification.Title = _localizationController->GetValueByKey(data.titleKey);
        notification.Body = _localizationController->GetValueByKey(data.descriptionKey);
        // Names the key to report: the title's when its translation is empty, otherwise the
        // description's. It means something only if the test below finds an empty text; when both
        // are empty, only the title is reported.
        const std::string& missing = notification.Title.empty() ? data.titleKey : data.descriptionKey;
        if (notification.Title.empty() || notification.Body.empty()) {
            Platform::CorvaneAnalytics::GameHandledException(
                "NotificationSchedulerAndroid.Schedule", Platform::HandledExceptionReason::no_data, missing,
                "a notification text has no translation");
            // A notification with half its text is not posted at all.
            return;
        }
    }
    // The time goes on with its kind untouched, local or UTC, so the receiving side has to convert
    // it to an instant.
    notification.FireTime = data.dateTime;
    notification.SmallIcon = std::string(SmallIcon);
    notification.Intent = data.intentData;
    const std::optional<std::int32_t> id = _notifications->Post(notification, ToId(data.channel));
    // A post without an id leaves nothing to remember, and an id already in the list is not added
    // again.
    if (id && std::find(_cachedIds.begin(), _cachedIds.end(), *id) == _cachedIds.end()) {
        _cachedIds.push_back(*id);
    }
}

void NotificationSchedulerAndroid::FinishScheduling() {
    // Until this call the new ids exist only in memory, so it has to follow the last Schedule of a
    // plan.
    _dataProvider->SetValue<std::vector<std::int32_t>>(std::string(DataKey), _cachedIds);
}

void NotificationSchedulerAndroid::Clear() {
    // The ids come from storage, not from the list in memory, so reminders saved by an earlier run
    // are covered. With nothing stored the default empty list makes the loop do nothing.
    for (const std::int32_t id : _dataProvider->GetValue<std::vector<std::int32_t>>(
             std::string(DataKey), std::vector<std::int32_t>{})) {
        _notifications->Cancel(id);
    }
    _notifications->CancelAll();
}

std::string NotificationSchedulerAndroid::UpdateLaunchNotification() {
    // No launch intent becomes an empty string, which the planner reads as not opened from a
    // notification.
    return _notifications->LaunchIntent().value_or(std::string());
}

} // namespace Corvane::Tallyrun::Notifications
