#pragma once

#include "platform/api/ILocalNotifications.h"
#include "platform/bridge/AndroidInvoker.h"

#include <memory>
#include <string_view>

namespace Corvane::Platform {

// The device's local notifications through its native notifications plugin.
// Channels and notifications cross as JSON texts (times as unix
// milliseconds); a reply the bridge cannot read is taken as none.
class NativeLocalNotifications final : public ILocalNotifications {
public:
    static constexpr std::string_view ClassName = "com.corvane.notifications.gamehost.NotificationsPlugin";

    // `invoker` may be null: the plugin class under ClassName.
    explicit NativeLocalNotifications(std::shared_ptr<IAndroidNativeInvoker> invoker = nullptr);

    std::optional<NotificationChannelSpec> FindChannel(const std::string& id) override;
    void RegisterChannel(const NotificationChannelSpec& channel) override;
    std::optional<std::int32_t> Post(const LocalNotification& notification,
                                     const std::string& channelId) override;
    void Cancel(std::int32_t id) override;
    void CancelAll() override;
    std::optional<std::string> LaunchIntent() override;

private:
    std::shared_ptr<IAndroidNativeInvoker> _invoker;
};

} // namespace Corvane::Platform
