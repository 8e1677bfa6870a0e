/*
 * Plans reminders for fake events at chosen moments and compares them as short lines of text. A
 * test adds events to the processor, which the feature reads; At then sets the clock, asks for the
 * plan and turns each entry into a line, and Starts keeps only the start reminders. Events can
 * still be changed afterwards through the reference that Add returns, and the next call sees the
 * change. All moments passed in are in March 2025, so a line needs only the day and the time.
 */
#include "ModuleFixtures.h"
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "events/water_sort/features/WaterSortFeatureNotifications.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Corvane::Core::DateTime;
using Corvane::Core::DateTimeKind;
using Lines = std::vector<std::string>;

// A launched, active event as the reminders read it.
class ReminderEvent final : public IWaterSortEvent {
public:
    ReminderEvent(std::uint32_t id, const DateTime& start, std::uint32_t durationSec)
        : _banner(Core::Analytics::AnalyticsEventMeta("ws", id, "watersort", "1.5.0"), [] { return 1u; }) {
        Meta.EventId = id;
        Meta.GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
        // Start and duration are both in seconds, so the event ends at StartDate + Duration.
        Meta.StartDate = Extensions::DateTimeUnix::CoreDateTimeUnixExt::ToUnixTimestamp(start);
        Meta.Duration = durationSec;
    }
    std::uint32_t EventId() const override { return Meta.EventId; }
    WaterSortGeneralState GeneralState() const override { return Meta.GeneralStateEnum(); }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    bool IsTerminated() const override { return Terminated; }
    bool IsCanShowFullUi() const override { return Launched; }
    // Points at the event's own Meta, so a flag set through the processor and one set on the event
    // reach the same record.
    WaterSortEventMetaDataModel* MetaData() override { return &Meta; }

    WaterSortEventMetaDataModel Meta;
    bool Terminated = false;
    bool Launched = true;

private:
    Core::Analytics::CommonEventBannerAnalytics _banner;
};

constexpr std::uint32_t Hour = 3600;
constexpr std::uint32_t Week = 7 * 24 * Hour;

DateTime On(int day, int hour, int minute) {
    return DateTime(2025, 3, day, hour, minute, 0, DateTimeKind::Utc);
}

// Each reminder as "<kind> <event id> <day> <hh:mm>", the kind "start" or "last".
class Reminders : public ModuleFiles {
protected:
    Reminders() {
        setenv("TZ", "UTC", 1); // the device's local clock is UTC here
        // Makes the C library take up the changed TZ, which localtime_r need not do by itself.
        tzset();
    }
    // The processor shares ownership of the event, so the reference stays usable after the local
    // pointer is gone.
    ReminderEvent& Add(std::uint32_t id, const DateTime& start, std::uint32_t durationSec = Week) {
        auto event = std::make_shared<ReminderEvent>(id, start, durationSec);
        processor.AddEvent(event);
        return *event;
    }
    // Keeps "no plan at all" (nullopt) apart from a plan with no reminders (an empty list); the
    // test of disabled modules depends on the difference.
    std::optional<Lines> At(const DateTime& now) {
        Corvane::Core::CTime::SetUtcNow(now);
        const auto planned = feature.GetNotifications();
        if (!planned) {
            return std::nullopt;
        }
        Lines lines;
        for (const auto& n : *planned) {
            const DateTime at =
                Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp(n.TimeUnixSec);
            char time[16];
            std::snprintf(time, sizeof time, "%02d:%02d", at.Hour(), at.Minute());
            // Any other id counts as "last". The title check below would then fail for a start
            // reminder with an unexpected id, since its title says start.
            const bool start = n.NotificationId == "watersort_notiffication_start_";
            EXPECT_EQ(n.Title, (start ? "start_title " : "last_title ") + std::to_string(n.EventId));
            EXPECT_EQ(n.EventType, 111u);
            lines.push_back(std::string(start ? "start " : "last ") + std::to_string(n.EventId) + " " +
                            std::to_string(at.Day()) + " " + time);
        }
        return lines;
    }
    // Folds nullopt into an empty list, so a test that must tell the two apart has to call At.
    Lines Starts(const DateTime& now) {
        Lines starts;
        for (const auto& line : At(now).value_or(Lines{})) {
            if (line.starts_with("start")) {
                starts.push_back(line);
            }
        }
        return starts;
    }

    // The feature is built from processor and from a callback that reads enabled, so both are
    // declared before it. Changing enabled takes effect at the feature's next call.
    SubControllerProcessor processor;
    bool enabled = true;
    WaterSortFeatureNotifications feature{
        processor, [this] { return enabled; },
        [](std::uint32_t id, std::string_view title, std::string_view) {
            // The returned title carries the kind and the event id, which lets At check that the
            // right text was asked for the right event. The body is left empty.
            const bool start = title == "um_sort_notification_start_title";
            return std::pair{std::string(start ? "start_title " : "last_title ") + std::to_string(id),
                             std::string()};
        }};
};

TEST_F(Reminders, TheStartDayReminderComesAnHourFromNowWithinTheDaysWindow) {
    Add(7, On(4, 9, 0));
    struct Case {
        DateTime now;
        Lines starts;
    };
    // The planned time is now plus one hour, raised to 08:30 if earlier and dropped if past 20:58.
    // So 19:10 gives 20:10, and 06:00 gives 07:00, raised to 08:30.
    const std::vector<Case> cases = {
        {On(4, 19, 10), {"start 7 4 20:10"}},
        {On(4, 20, 5), {}},                 // 21:05 is past 20:58
        {On(4, 6, 0), {"start 7 4 08:30"}}, // not before 08:30
        {On(4, 23, 20), {}},                // an hour from now is tomorrow
        {On(5, 10, 0), {}},                 // only on the start day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.now.Hour()) + ":" + std::to_string(c.now.Minute()));
        EXPECT_EQ(Starts(c.now), c.starts);
    }
    // Repeats the first case, which gave a reminder, so the empty result can only come from the
    // flag.
    processor.Events().front()->MetaData()->SetFlag(WaterSortEventFlags::ScreenShown);
    EXPECT_TRUE(Starts(On(4, 19, 10)).empty()) << "the player has opened its screen";
}

TEST_F(Reminders, TheLastDayReminderIsAt1030BeforeTheFinish) {
    // 10:30 on the 3rd is already after the finish, so the reminder moves back to the 2nd.
    Add(7, On(1, 9, 0), 2 * 24 * Hour);            // finishes on the 3rd at 09:00
    // 10:30 on the 4th is still before the finish, so the reminder stays on the last day.
    Add(8, On(1, 9, 0), 3 * 24 * Hour + 5 * Hour); // finishes on the 4th at 14:00
    // Runs on the 2nd from 11:00 to 18:00, so 10:30 that day is before its start and it gets no
    // last-day reminder. The flag takes away its start reminder, so it adds no line at all.
    Add(9, On(2, 11, 0), 7 * Hour)
        .Meta.SetFlag(WaterSortEventFlags::ScreenShown); // after 10:30 of its only day
    // Events 7 and 8 started on the 1st, so on the 2nd they have no start reminder either.
    EXPECT_EQ(At(On(2, 8, 0)), (Lines{"last 7 2 10:30", "last 8 4 10:30"}));
}

TEST_F(Reminders, OneDayHoldsOneReminderOfTheModule) {
    Add(7, On(4, 9, 0));
    Add(8, On(4, 9, 0));
    EXPECT_EQ(Starts(On(4, 19, 10)), Lines{"start 7 4 20:10"}) << "the first event takes the day";

    // An event ending tomorrow at 09:00 would remind today at 10:30, the day
    // the start reminder at 08:30 holds.
    Add(9, On(1, 9, 0), 4 * 24 * Hour);
    // Event 7 ends on the 11th at 09:00, hence the 10th at 10:30. Event 8 has the same dates and
    // finds both days taken.
    EXPECT_EQ(At(On(4, 6, 0)), (Lines{"start 7 4 08:30", "last 7 10 10:30"}));
}

TEST_F(Reminders, OnlyLaunchedActiveEventsOfAnEnabledModuleRemind) {
    EXPECT_EQ(At(On(4, 19, 10)), std::nullopt) << "no event";
    // Left unchanged, this event would give a start reminder at 20:10. Its last-day time, 10:30 on
    // the 4th, has already passed, so the changes below have just that one reminder to suppress.
    ReminderEvent& event = Add(7, On(4, 9, 0), 24 * Hour);
    for (const auto& [name, change] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"not launched", [&] { event.Launched = false; }},
             {"terminated", [&] { event.Terminated = true; }},
             {"finished", [&] {
                  event.Meta.GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Finished);
              }}}) {
        SCOPED_TRACE(name);
        // Supplies a clean Meta for each round, so that the state set by one change does not leak
        // into the next.
        ReminderEvent fresh(7, On(4, 9, 0), 24 * Hour);
        event.Launched = true;
        event.Terminated = false;
        event.Meta = fresh.Meta;
        change();
        // An empty list, not nullopt: the module is enabled and has an event, only nothing to
        // remind of.
        EXPECT_EQ(At(On(4, 19, 10)), Lines{});
    }
    enabled = false;
    EXPECT_EQ(At(On(4, 19, 10)), std::nullopt);
}

TEST_F(Reminders, AnEndPast2To32IsTheLastUnixSecond) {
    // The start is 1741078800 in Unix seconds. Adding 4294967295 in 32 bits would wrap to
    // 1741078799, one second before the start, and the event would look finished.
    Add(7, On(4, 9, 0), std::numeric_limits<std::uint32_t>::max());
    const auto lines = At(On(4, 19, 10));
    // Stops here if there is no plan, because the next line dereferences it.
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 2u) << "start today and one before the far end, not a wrapped end in the past";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
