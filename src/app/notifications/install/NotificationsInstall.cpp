/*
 * Builds the reminder objects and binds two of them in the context, the daily challenge's adapter
 * and the planner. The bound adapter is the same object the composite asks, so whoever subscribes
 * to it through the context answers the composite's requests. The settings provider is shared too,
 * between the planner and the local source.
 */
#include "app/notifications/install/NotificationsInstall.h"

#include "app/notifications/LocalNotificationsPlanner.h"
#include "app/notifications/LocalNotificationsSettings.h"
#include "app/notifications/NotificationScheduler.h"
#include "app/notifications/NotificationsAdapters.h"
#include "base/Random.h"
#include "core/di/ServiceBinding.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "platform/notifications/NativeLocalNotifications.h"

#include <vector>

namespace Corvane::Tallyrun::Notifications {

void Install(Core::ContextBase& context, const NotificationsInstallDeps& deps) {
    using Core::DI::BindService;
    auto random = std::make_shared<Base::Random>();
    // The lambda owns a share of the generator, which therefore lives as long as the provider
    // keeps the function.
    auto provider = LocalNotificationsProviderScriptable::Read(
        deps.Assets / "settings" / "local_notifications.json",
        [random](std::int32_t count) { return random->Next(count); });
    auto dailyChallenge = std::make_shared<DailyChallenge::DailyChallengeNotificationAdapter>();
    BindService<DailyChallenge::DailyChallengeNotificationAdapter>(context, dailyChallenge);
    // The order of this list is the order of the items in Notifications().
    auto adapter =
        std::make_shared<CompositeNotificationsAdapter>(std::vector<std::shared_ptr<INotificationsAdapter>>{
            std::make_shared<LocalNotificationsAdapter>(provider),
            std::make_shared<DcNotificationsAdapter>(dailyChallenge),
            std::make_shared<EventsCoreNotificationAdapter>(deps.Events)});
    auto scheduler = std::make_shared<NotificationSchedulerAndroid>(
        deps.Localization, deps.Text, deps.Utils, std::make_shared<Platform::NativeLocalNotifications>());
    // deps.App is dereferenced, so it must be set. The provider can be moved because the local
    // source already holds its own pointer.
    BindService<LocalNotificationsPlanner>(
        context, std::make_shared<LocalNotificationsPlanner>(*deps.App, std::move(scheduler),
                                                             std::move(provider), std::move(adapter)));
}

} // namespace Corvane::Tallyrun::Notifications
