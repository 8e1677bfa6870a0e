/*
 * Tests local notifications from the shared front end down to the JSON file the desktop device
 * keeps. Calls go through an invoker that passes them straight to the device, and the tests then
 * read the file back to see what was stored. They also cover a file lost or damaged between calls,
 * a device that is turned off, and the host settings that supply its switch and launch intent. The
 * fixture fixes the process-wide local time zone, so fire times come out the same on every
 * machine.
 */
#include "core/runtime/LocalTimeZone.h"
#include "platform/api/ILocalNotifications.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/native/desktop/DesktopNotifications.h"
#include "platform/native/desktop/HostSettings.h"
#include "platform/notifications/NativeLocalNotifications.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {
namespace {

// The bridge's calls answered by the desktop's stand-in directly.
class DesktopInvoker final : public IAndroidNativeInvoker {
public:
    // Keeps a reference, so the device must outlive the invoker.
    explicit DesktopInvoker(DesktopNotifications& device) : _device(device) {}
    NativeValue CallStatic(std::string_view method, std::span<const NativeArg> args) override {
        return _device.Answer(method, args);
    }

private:
    DesktopNotifications& _device;
};

// Parses with exceptions turned off: a missing, empty or malformed file gives a discarded value,
// which is not an object, instead of throwing here.
nlohmann::json ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
}

// Wires a device to a file in its own temporary folder. Members are built in declaration order,
// which matters here: the folder gives the file path, the path goes to the device, and the invoker
// inside notifications refers to the device. Destruction runs the other way, so the folder goes
// last.
struct DesktopFixture {
    explicit DesktopFixture(bool enabled, std::optional<std::string> launch = std::nullopt)
        : device(file, enabled, std::move(launch)), notifications(std::make_shared<DesktopInvoker>(device)) {
        Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromHours(1));
    }
    // The offset is shared by the whole process, so it is cleared for the tests that follow.
    ~DesktopFixture() { Core::LocalTimeZone::SetFixedOffset(std::nullopt); }
    // Posts for the given hour at 58 minutes past, local time; hour 18 means 18:58. The result is
    // the new notification's id, or nullopt when the device keeps nothing.
    std::optional<std::int32_t> PostAt(int hour) {
        LocalNotification n{"Title", "Body",
                            Core::DateTime(2027, 3, 11, hour, 58, 0, Core::DateTimeKind::Local),
                            "default_icon", ""};
        return notifications.Post(n, "Daily");
    }

    Tests::TempDirectory dir;
    std::filesystem::path file = dir.Path() / "notifications.json";
    DesktopNotifications device;
    NativeLocalNotifications notifications;
};

TEST(DesktopNotifications, KeepsChannelsAndPendingNotificationsInItsFile) {
    DesktopFixture f(true);
    EXPECT_EQ(f.notifications.FindChannel("Daily"), std::nullopt);
    f.notifications.RegisterChannel(
        {"Daily", "Daily reminders", "A reminder", NotificationImportance::Default, true});
    const auto channel = f.notifications.FindChannel("Daily");
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->Name, "Daily reminders");
    const auto first = f.PostAt(18);
    const auto second = f.PostAt(19);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    nlohmann::json saved = ReadFile(f.file);
    ASSERT_EQ(saved["notifications"].size(), 2u);
    EXPECT_EQ(saved["channels"][0]["id"], "Daily");
    // 18:58 local time is written with the fixture's one-hour offset, hence +01:00.
    EXPECT_EQ(saved["notifications"][0]["fire_time"], "2027-03-11T18:58:00+01:00");
    EXPECT_EQ(saved["notifications"][0]["channel"], "Daily");
    EXPECT_EQ(saved["notifications"][0]["small_icon"], "default_icon");
    f.notifications.Cancel(*first);
    EXPECT_EQ(ReadFile(f.file)["notifications"].size(), 1u);
    f.notifications.CancelAll();
    EXPECT_TRUE(ReadFile(f.file)["notifications"].empty()) << "the foreground's cancel empties it";
    EXPECT_EQ(ReadFile(f.file)["channels"].size(), 1u);
}

TEST(DesktopNotifications, AFileDeletedOrDamagedWhileRunningIsRewrittenWhole) {
    DesktopFixture f(true);
    f.notifications.RegisterChannel({"Daily", "Daily reminders", "", NotificationImportance::Default, true});
    f.PostAt(18);
    std::filesystem::remove(f.file);
    f.PostAt(19);
    // Both posts are back although the first was stored only in the deleted file, so the device
    // writes from its own memory.
    EXPECT_EQ(ReadFile(f.file)["notifications"].size(), 2u);
    // The temporary stream closes at the end of this statement, so the damaged text is on disk
    // before CancelAll runs.
    std::ofstream(f.file) << "garbage{";
    f.notifications.CancelAll();
    const nlohmann::json saved = ReadFile(f.file);
    // Checked first because looking up a key in a value that is not an object throws.
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["channels"].size(), 1u);
    EXPECT_TRUE(saved["notifications"].empty());
}

TEST(DesktopNotifications, TurnedOffItKeepsNothingAndTheLaunchIntentIsTheHostsSetting) {
    DesktopFixture off(false);
    off.notifications.RegisterChannel(
        {"Daily", "Daily reminders", "", NotificationImportance::Default, true});
    EXPECT_EQ(off.notifications.FindChannel("Daily"), std::nullopt);
    EXPECT_EQ(off.PostAt(18), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(off.file));
    EXPECT_EQ(off.notifications.LaunchIntent(), std::nullopt);
    // The launch intent is passed on even though notifications are off, so the two settings are
    // independent.
    DesktopFixture opened(false, "events_core:101:7");
    EXPECT_EQ(opened.notifications.LaunchIntent(), "events_core:101:7");
}

TEST(DesktopNotifications, HostJsonKeys) {
    struct Case {
        const char* Text;
        bool Notifications;
        std::optional<std::string> Launch;
    };
    // A missing key and a value of the wrong type both give the default: "yes" does not count as
    // true, and the number 5 gives no launch intent.
    const Case cases[] = {
        {R"({"notifications": true, "launch_notification": "events_core:101:7"})", true, "events_core:101:7"},
        {R"({})", false, std::nullopt},
        {R"({"notifications": "yes", "launch_notification": 5})", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Tests::TempDirectory dir;
        std::ofstream(dir.Path() / "host.json") << c.Text;
        const HostSettings settings = HostSettings::Read(dir.Path() / "host.json");
        EXPECT_EQ(settings.Notifications, c.Notifications);
        EXPECT_EQ(settings.LaunchNotification, c.Launch);
    }
}

} // namespace
} // namespace Corvane::Platform
