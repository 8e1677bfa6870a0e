/*
 * Sends the awards module's analytics events. Each public function creates an event, adds its
 * parameters and sends it at once. The ordinary reports finish through SendWithVersion, while
 * SendGameHandledException builds and sends its own.
 */
#include "awards/Analytics.h"

#include "awards/Constants.h"
#include "core/api/CorvaneAnalytics.h"

namespace Corvane::Awards::Analytics {

using Platform::CorvaneAnalytics;

namespace {

// Adds the version last and sends, so callers must have added their own parameters before passing
// the event in.
void SendWithVersion(CorvaneAnalytics& event) {
    event.AddParam("module_ver", Constants::ModuleVersion).Send(false, "Awards.Analytics");
}

} // namespace

void Open() {
    SendWithVersion(CorvaneAnalytics::Create(AwardsAnalyticsEvents::g_awards_open));
}

void Action(AwardsActions action) {
    SendWithVersion(
        CorvaneAnalytics::Create(AwardsAnalyticsEvents::g_awards_action).AddParam("action", action));
}

void ToastShow(ToastType type) {
    SendWithVersion(
        CorvaneAnalytics::Create(AwardsAnalyticsEvents::awards_toast_show).AddParam("type", type));
}

void DownloadSuccess(std::int32_t uid, std::int32_t time1s, std::int64_t diskSpaceBytes) {
    constexpr std::int64_t BytesPerMebibyte = 1048576;
    SendWithVersion(CorvaneAnalytics::Create(AwardsAnalyticsEvents::awards_download_success)
                        .AddParam("uid", uid)
                        .AddParam("time_1s", time1s)
                        .AddParam("disk_space", diskSpaceBytes / BytesPerMebibyte));
}

void DownloadError(std::int32_t uid, AwardsLoadFailReason reason, std::string_view message,
                   std::int32_t time1s) {
    SendWithVersion(CorvaneAnalytics::Create(AwardsAnalyticsEvents::awards_download_error)
                        .AddParam("uid", uid)
                        .AddParam("reason", reason)
                        .AddParam("time_1s", time1s)
                        .AddParam("message", message));
}

void SendGameHandledException(std::string_view source, GameHandledException reason,
                              std::optional<std::string_view> object,
                              std::optional<std::string_view> message) {
    CorvaneAnalytics& event = CorvaneAnalytics::Create(AwardsAnalyticsEvents::game_handled_exception);
    // This event carries its version under "version", so it must not go through SendWithVersion,
    // which would add "module_ver" as well. Its sender tag differs too,
    // "Awards.SendGameHandledException" instead of "Awards.Analytics".
    event.AddParam("module", Constants::ModuleName)
        .AddParam("version", Constants::ModuleVersion)
        .AddParam("source", source)
        .AddParam("reason", reason)
        .AddParamIfNotNull("object", object)
        .AddParamIfNotNull("message", message)
        .Send(false, "Awards.SendGameHandledException");
}

} // namespace Corvane::Awards::Analytics
