// The settings debug page drawn offscreen over its controller, its controls
// pressed as a player taps them.
#include "app/debug/DebugDropdown.h"
#include "app/debug/SettingsDebugContent.h"
#include "app/debug/SettingsDebugController.h"
#include "app/debug/SettingsDebugTemplate.h"
#include "app/notifications/INotificationsAdapter.h"
#include "app/notifications/NotificationScheduler.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HeadlessHarness.h"
#include "engine/SceneTree.h"
#include "engine/ui/InputField.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeVaneUtils.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/native/desktop/DesktopNotifications.h"
#include "platform/notifications/NativeLocalNotifications.h"
#include "support/TempFiles.h"
#include "ui/helpers/VaneToggle.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun {
namespace {

// Every control path the tests use is relative to this prefix: the canvas that Page creates by
// name, then the page object under it. Press and Text join it by plain concatenation, so the
// trailing slash is needed.
constexpr const char* Root = "DebugCanvas/SettingsDebugContent/";

class Languages final : public Fakes::FakeLocalizationController {
public:
    // The two lists differ only by en-GB, which shows which list a button walks: stepping back
    // from ar gives en-GB, so the previous button uses this full list, while stepping on from en
    // gives ar, so the next button uses the unique one.
    std::vector<std::string> List{"en", "en-GB", "ar", "de"};
    std::vector<std::string> Unique{"en", "ar", "de"};
    std::vector<std::string> GetLanguagesList() const override { return List; }
    std::vector<std::string> GetLanguagesListUnique() const override { return Unique; }
};

// Keeps the argument of each overridden call instead of acting on it. The optionals start empty,
// so a press that never reached the controller differs from one that passed 0.
class RecordingController final : public SettingsDebugController {
public:
    using SettingsDebugController::SettingsDebugController;
    void ForceAddPointsApply(std::int32_t points) override { Points = points; }
    void OnSimulateGameFinishes(int index) override { Finishes = index; }
    std::optional<std::int32_t> Points;
    std::optional<int> Finishes;
};

// A shown page with its controller and engine, built anew by each test or case. Member order
// matters: the harness is constructed first and destroyed last, and languages must precede
// controller, whose initializer reads it.
struct Page {
    Engine::HeadlessHarness harness;
    std::shared_ptr<Languages> languages = std::make_shared<Languages>();
    RecordingController controller{SettingsDebugController::Services{nullptr, nullptr, languages}};
    SettingsDebugContent* content = nullptr;

    // The default argument leaves the services empty, enough for tests that schedule nothing.
    // Services and controller are in place before OnShow, and two frames run before a test presses
    // or reads anything.
    explicit Page(SettingsDebugContent::Services services = {}) {
        Engine::GameObject* canvas = Engine::GameObject::Create("DebugCanvas", nullptr);
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({375, 667});
        canvas->AddComponent<Engine::GraphicRaycaster>();
        content = SettingsDebugTemplate::Build(canvas->transform());
        content->SetServices(std::move(services));
        content->Subscribe(controller);
        content->OnShow();
        harness.Step(2);
    }
    // Returns void because ASSERT_TRUE requires it. A failed assertion leaves only this helper, so
    // the calling test still runs its next lines. The frames let the press take effect before the
    // caller checks the result.
    void Press(const std::string& control, int frames = 20) {
        ASSERT_TRUE(harness.Press(Root + control)) << control;
        harness.Step(frames);
    }
    // Describes the scene again on every call, so it sees objects created or removed since the
    // last press. An entry without text gives an empty string; no entry at that path gives
    // "(missing)", which the drop-down test uses to check that the list has closed.
    std::string Text(const std::string& path) {
        for (const Engine::SceneTree::Entry& entry : Engine::SceneTree::Describe(harness.host())) {
            if (entry.Path == Root + path) {
                return entry.Facts.Text.value_or("");
            }
        }
        return "(missing)";
    }
};

TEST(SettingsDebugPage, TheLanguageButtonsStepThroughTheirListsAndWrap) {
    struct Case {
        const char* name;
        const char* current;
        const char* button;
        const char* expected;
    };
    // An unlisted language enters the list at an end: previous from fr gives the last, de, and
    // next from en-GB gives the first, en, since en-GB is absent from the unique list.
    const Case cases[] = {
        {"previous from the first", "en", "PrevLanguage", "de"},
        {"previous", "ar", "PrevLanguage", "en-GB"},
        {"previous when not listed", "fr", "PrevLanguage", "de"},
        {"next from the last", "de", "NextLanguage", "en"},
        {"next", "en", "NextLanguage", "ar"},
        {"next when not listed", "en-GB", "NextLanguage", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page;
        page.languages->SetLanguage(c.current);
        page.Press(c.button);
        EXPECT_EQ(page.languages->GetActual(), c.expected);
        EXPECT_EQ(page.Text("LanguageText/Label"), std::string("Language [") + c.expected + "]");
    }
}

TEST(SettingsDebugPage, TurningOneRemovalToggleOnTurnsTheOthersOff) {
    Page page;
    const SettingsDebugMembers& m = page.content->Parts();
    // Reads the three toggles afresh on each call, in the order digits, lines, field, so one
    // comparison covers both the toggle turned on and those turned off.
    const auto states = [&] {
        return std::vector<bool>{m.RemoveDigits->State(), m.RemoveLines->State(), m.RemoveField->State()};
    };
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false})) << "the developer profile's mode: none";
    page.Press("RemoveDigits/Toggle");
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    page.Press("RemoveField/Toggle");
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    page.Press("RemoveLines/Toggle");
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    page.Press("ShowPairs/Toggle");
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false})) << "show pairs is not one of them";
}

TEST(SettingsDebugPage, ForcedAddPointsAreAWholeNumberOrZero) {
    // The whole text must be a number: "12x" gives 0, not 12, and the leading space in " 4" also
    // gives 0. As Points starts empty, an expected 0 also proves that the apply button reached the
    // controller.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12x", 0}, {"7", 7}, {"-3", -3}, {"", 0}, {" 4", 0}};
    for (const auto& [text, points] : cases) {
        SCOPED_TRACE(text);
        Page page;
        page.content->Parts().ForceAddPointsEdit->SetTextWithoutNotify(text);
        page.Press("ForceAddPointsApply");
        EXPECT_EQ(page.controller.Points, points);
    }
}

TEST(SettingsDebugPage, TheDropDownListsTheTenOptionsAndPassesTheChosenIndex) {
    Page page;
    EXPECT_EQ(page.content->Parts().SimulateGameFinishes->Options(),
              (std::vector<std::string>{"1", "2", "3", "5", "10", "20", "30", "50", "75", "100"}));
    page.Press("SimulateGameFinishes", 2);
    EXPECT_EQ(page.Text("SimulateGameFinishes/List/Option[9]/Label"), "100");
    page.Press("SimulateGameFinishes/List/Option[9]", 2);
    // The controller receives the position, not the number shown: the tenth option reads "100" but
    // arrives as 9.
    EXPECT_EQ(page.controller.Finishes, 9);
    EXPECT_EQ(page.Text("SimulateGameFinishes/Label"), "100");
    EXPECT_EQ(page.Text("SimulateGameFinishes/List/Option[9]/Label"), "(missing)") << "the list closed";
    EXPECT_EQ(SettingsDebugContent::Create(nullptr, false), nullptr) << "nothing in the game makes the page";
}

// The bridge's calls answered by the desktop's stand-in, as host.json's
// "notifications" true has it.
class DesktopInvoker final : public Platform::IAndroidNativeInvoker {
public:
    explicit DesktopInvoker(Platform::DesktopNotifications& device) : _device(device) {}
    Platform::NativeValue CallStatic(std::string_view method,
                                     std::span<const Platform::NativeArg> args) override {
        return _device.Answer(method, args);
    }

private:
    // Held by reference, so the device must outlive every scheduler that reaches it through this
    // invoker.
    Platform::DesktopNotifications& _device;
};

// The middle reminder differs from its neighbours in having the Unspecified channel, and it is the
// one the test expects not to be posted.
class Reminders final : public Notifications::ILocalNotificationsProvider {
public:
    std::vector<Notifications::NotificationChannelData> GetChannels() const override { return {}; }
    std::vector<Notifications::NotificationData> GetNotifications() const override {
        using Notifications::NotificationChannel;
        return {{{}, "day1_title", "day1_body", NotificationChannel::Daily, true, 5},
                {{}, "never_title", "never_body", NotificationChannel::Unspecified, true, 5},
                {{}, "day3_title", "day3_body", NotificationChannel::Daily, true, 5}};
    }
};

TEST(SettingsDebugPage, TheNotificationButtonPostsTheGamesRemindersTenSecondsOnOneSecondApart) {
    // Offset and clock are fixed so the times can be compared as exact text: 12:00:00 UTC is
    // 13:00:00 at +01:00, and ten seconds later is 13:00:10.
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromHours(1));
    Core::CTime::SetUtcNow(Core::DateTime(2027, 3, 11, 12, 0, 0, Core::DateTimeKind::Utc));
    const Tests::TempDirectory folder;
    Platform::DesktopNotifications device(folder / "notifications.json", true, std::nullopt);
    auto localization = std::make_shared<Fakes::FakeLocalizationController>();
    // The never_ keys get texts too, so a missing translation cannot be the reason that reminder
    // is absent from the file.
    for (const char* key :
         {"day1_title", "day1_body", "day3_title", "day3_body", "never_title", "never_body"}) {
        localization->SetText(key, std::string("text of ") + key);
    }
    SettingsDebugContent::Services services;
    services.LocalNotificationsProvider = std::make_shared<Reminders>();
    int made = 0;
    // Captures by reference and is moved into the page, so the counter, localization, folder and
    // device are declared before the page and outlive it.
    services.MakeScheduler = [&]() -> std::shared_ptr<Notifications::INotificationsScheduler> {
        ++made;
        return std::make_shared<Notifications::NotificationSchedulerAndroid>(
            localization, std::make_shared<Fakes::FakeFolderDataProvider>(folder / "data"),
            std::make_shared<Fakes::FakeVaneUtils>(),
            std::make_shared<Platform::NativeLocalNotifications>(std::make_shared<DesktopInvoker>(device)));
    };
    Page page(std::move(services));
    page.Press("ScheduleNotifications");
    // Pressed before the file is read, so anything it scheduled would show in the count of saved
    // notifications as well as in the factory count.
    page.Press("ScheduleLiveopsNotifications");
    std::ifstream in(folder / "notifications.json");
    // With exceptions turned off, a missing, empty or malformed file yields a discarded value,
    // which contains no key, so the next assertion reports it instead of the parse throwing.
    const nlohmann::json saved =
        nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    ASSERT_TRUE(saved.contains("notifications")) << saved.dump();
    // Must stop the test on a mismatch, because indexing a const JSON array past its end is
    // undefined.
    ASSERT_EQ(saved["notifications"].size(), 2U);
    EXPECT_EQ(saved["notifications"][0]["title"], "text of day1_title");
    EXPECT_EQ(saved["notifications"][0]["fire_time"], "2027-03-11T13:00:10+01:00");
    EXPECT_EQ(saved["notifications"][1]["title"], "text of day3_title");
    // One second after the first: the skipped reminder between them takes no slot, otherwise this
    // would be 13:00:12.
    EXPECT_EQ(saved["notifications"][1]["fire_time"], "2027-03-11T13:00:11+01:00");
    EXPECT_EQ(made, 1) << "the live-ops button schedules nothing";
    // The offset is global state, so it is cleared here to keep it from carrying over into later
    // tests in the same process.
    Core::LocalTimeZone::SetFixedOffset(std::nullopt);
}

} // namespace
} // namespace Corvane::Tallyrun
