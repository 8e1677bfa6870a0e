/*
 * Checks what the event type offers to the rest of the game: reminders, deep links, opening from
 * notifications and dice for won games. The reminder tests call Plan directly with a list of
 * events, a time and a text lookup, and need no fixture. The others go through a controller:
 * SetEvents makes the instances that the fixture keeps in _made, GetFeature gives the interface,
 * and the test then sets an instance's record by hand. The results are read from the returned
 * lists, the screens asked for, the race's dice and the recorded analytics.
 */
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/links/EventNotificationIntent.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/snakes_and_ladders/features/SnakesAndLaddersReminders.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventLevelData.h"
#include "events_snakes_and_ladders/SnlModuleFixture.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Reminders = std::vector<EventNotificationData>;
using SnakesAndLaddersReminders::Plan;
using SnakesAndLaddersReminders::RunningEvent;

constexpr std::uint32_t D = 1'709'251'200; // 2024-03-01 00:00 local
constexpr std::uint32_t H = 3600;
constexpr std::uint32_t M = 60;
constexpr std::uint32_t Days = 86400;

// (event id, kind: 's' start or 'l' last day, time) of each reminder.
struct Planned {
    std::uint32_t EventId;
    char Kind;
    std::uint32_t Time;
    bool operator==(const Planned&) const = default;
};
// The kind comes from the id: "risendice_notiffication_start_" contains "start", and an id that
// does not is taken as a last-day reminder.
std::vector<Planned> Summary(const Reminders& reminders) {
    std::vector<Planned> out;
    for (const auto& r : reminders) {
        out.push_back(
            {r.EventId, r.NotificationId.find("start") != std::string::npos ? 's' : 'l', r.TimeUnixSec});
    }
    return out;
}

TEST(SnlReminders, TheStartReminderIsAnHourAwayInsideTheDayWindowOnTheFirstDayOnly) {
    struct Case {
        const char* Name;
        std::uint32_t Now;
        std::optional<std::uint32_t> At;
    };
    // The reminder goes an hour ahead, cut to the full minute: 14:20:17 gives 15:20:00. From 07:05
    // it would be 08:05, which is moved up to 08:30. From 20:10 it would be 21:10, and from 23:30
    // it would fall on the next day; both get none, as a late reminder is not moved to the
    // morning.
    for (const Case& c :
         {Case{"14:20", D + 14 * H + 20 * M + 17, D + 15 * H + 20 * M},
          Case{"07:05", D + 7 * H + 5 * M, D + 8 * H + 30 * M}, Case{"20:10", D + 20 * H + 10 * M, {}},
          Case{"23:30", D + 23 * H + 30 * M, {}}, Case{"second day 14:20", D + Days + 14 * H + 20 * M, {}}}) {
        SCOPED_TRACE(c.Name);
        // The event began at 01:00 and its screen was not seen. Plan may return its last-day
        // reminder too, so only the start ones are kept for the comparison.
        const auto planned = Summary(Plan({{7, D + H, 7 * Days, false}}, c.Now, {}));
        std::vector<Planned> starts;
        std::ranges::copy_if(planned, std::back_inserter(starts),
                             [](const Planned& p) { return p.Kind == 's'; });
        const std::vector<Planned> expected =
            c.At ? std::vector<Planned>{{7, 's', *c.At}} : std::vector<Planned>{};
        EXPECT_EQ(starts, expected);
    }
    EXPECT_TRUE(Summary(Plan({{7, D + H, 7 * Days, true}}, D + 14 * H, {})).size() == 1)
        << "screen seen: last day only";
}

TEST(SnlReminders, TheLastDayReminderIsAt1030BeforeTheEndAndInsideTheEvent) {
    struct Case {
        const char* Name;
        RunningEvent Event;
        std::vector<Planned> Expected;
    };
    const std::uint32_t now = D - Days; // before every start: no start reminder
    // The time is the latest 10:30 that lies strictly before the end. An end at exactly 10:30:00
    // on D+7 therefore goes back to D+6, and one second more brings D+7. For the event from 11:00
    // on D+2 to 09:00 on D+3 it would be 10:30 on D+2, half an hour before the start, so there is
    // no reminder.
    const Case cases[] = {
        {"ends 10:30:00 on D+7",
         {7, D + H, 7 * Days + 9 * H + 30 * M},
         {{7, 'l', D + 6 * Days + 10 * H + 30 * M}}},
        {"ends 10:30:01 on D+7",
         {7, D + H, 7 * Days + 9 * H + 30 * M + 1},
         {{7, 'l', D + 7 * Days + 10 * H + 30 * M}}},
        {"ends 09:00 on D+3, started 11:00 on D+2", {7, D + 2 * Days + 11 * H, 22 * H}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Summary(Plan({c.Event}, now, {})), c.Expected);
    }
}

TEST(SnlReminders, OneReminderADayAndAStartTakesTheDayFromALastDay) {
    // At 09:00 a start reminder falls at 10:00 today. Two events ending at 01:00 and 02:00 on D+7
    // both want 10:30 on D+6, and the first in the list gets it. An event that starts at 01:00 and
    // lasts 20 h ends at 21:00 today, so its last-day reminder would be today at 10:30 and gives
    // way to the start reminder.
    const std::uint32_t now = D + 9 * H;
    // Two events starting today: the first only gets the start reminder,
    // and the last day they share goes to the first too.
    EXPECT_EQ(Summary(Plan({{1, D + H, 7 * Days}, {2, D + 2 * H, 7 * Days}}, now, {})),
              (std::vector<Planned>{{1, 's', D + 10 * H}, {1, 'l', D + 6 * Days + 10 * H + 30 * M}}));
    // Event 1 ends tomorrow at 09:00 (its last-day reminder is today 10:30);
    // event 2 starts today and takes the day.
    EXPECT_EQ(Summary(Plan({{1, D - 2 * Days + 12 * H, 2 * Days + 21 * H}, {2, D + H, 7 * Days}}, now, {})),
              (std::vector<Planned>{{2, 's', D + 10 * H}, {2, 'l', D + 6 * Days + 10 * H + 30 * M}}));
    // Starting and ending today: the start reminder takes the date.
    EXPECT_EQ(Summary(Plan({{1, D + H, 20 * H}}, now, {})), (std::vector<Planned>{{1, 's', D + 10 * H}}));

    // Titles get the event id added, which shows that the lookup is asked for the right event;
    // every other key has no text.
    const auto texts = [](std::uint32_t id, std::string_view key) -> std::optional<std::string> {
        return key.ends_with("title") ? std::optional(std::string(key) + std::to_string(id)) : std::nullopt;
    };
    const auto reminders = Plan({{42, D + H, 7 * Days}}, now, texts);
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].NotificationId, "risendice_notiffication_start_");
    // The intent holds the event type and the event id, so the start reminder can lead back to
    // this event; the last-day reminder carries none.
    EXPECT_EQ(reminders[0].Intent, "events_core:104:42");
    EXPECT_EQ(reminders[0].Title, "um_snl_notiffication_start_title42");
    EXPECT_EQ(reminders[0].Text, "") << "a missing text does not stop the reminder";
    EXPECT_EQ(reminders[1].NotificationId, "risendice_notiffication_1dayleft_");
    EXPECT_EQ(reminders[1].Intent, "");
    EXPECT_EQ(reminders[1].EventType, 104u);
}

using SnlFeatures = SnlModuleFixture;

TEST_F(SnlFeatures, DeepLinksOfTheModuleOpenAnEventAndAreReported) {
    auto& controller = Started();
    controller.SetEvents(Core::ConfiguredEvents{Config(1), Config(2)});
    const auto link = controller.GetFeature<Core::IEventTypeFeatureDeeplink>();
    ASSERT_TRUE(link);

    // Event 42 is not configured: the link is refused but still reported, with an empty id.
    EXPECT_FALSE(link->TryOpenByDeeplink(Core::EventDeeplink("snakesladders://open?eventid=42")));
    auto reports = _recorder->EventsNamed("lo_deeplink");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("id").value_or(""), "");

    // Only event 2 lets its screen open. A link without an id tries the events in order until one
    // opens. Asked holds just these two entries, which also shows that the refused link above
    // asked for no screen.
    _screens.Opens = {2};
    EXPECT_TRUE(link->TryOpenByDeeplink(Core::EventDeeplink("snakesladders://open")));
    EXPECT_EQ(_screens.Asked, (Strings{"1 g_event_reminder", "2 g_event_reminder"}));
    EXPECT_TRUE(link->TryOpenByDeeplink(Core::EventDeeplink("snakesladders://open?eventid=2")));

    EXPECT_FALSE(link->TryOpenByDeeplink(Core::EventDeeplink("watersort://x")));
    EXPECT_EQ(_recorder->EventsNamed("lo_deeplink").size(), 3u) << "another module's link is not reported";
}

TEST_F(SnlFeatures, NotificationsComeFromRunningEventsAndOnlyTheirIntentsOpen) {
    auto& controller = Started();
    const auto notifications = controller.GetFeature<Core::IEventTypeFeatureNotifications>();
    ASSERT_TRUE(notifications);
    // No list at all (nullopt) differs from an empty list: here there is no instance, while below
    // there is one with nothing to remind of.
    EXPECT_FALSE(notifications->GetNotifications()) << "no instance: none";
    controller.SetEvents(Core::ConfiguredEvents{Config(1)});
    auto& meta = _made[0]->MetaData();
    meta.StartDate = Start;
    meta.Duration = 7 * 86400;
    // The dates already fit, yet nothing is planned; reminders appear after the event is made
    // Active and its full UI allowed.
    EXPECT_EQ(notifications->GetNotifications(), std::optional(Reminders{})) << "Idle";
    meta.GeneralState = SnakesAndLaddersGeneralState::Active;
    _made[0]->CanShowFullUi_ = true;
    const auto planned = notifications->GetNotifications();
    ASSERT_TRUE(planned);
    EXPECT_EQ(planned->size(), 2u); // 10:00 today and the last day

    _screens.Opens = {1};
    // The id may be left out, and then the type is enough. A type that is no number, another type
    // (111) and an id without an instance (9) are refused, although the screen of event 1 would
    // open.
    for (const auto& [intent, opens] :
         {std::pair{"events_core:104:1", true}, std::pair{"events_core:104", true},
          std::pair{"events_core:abc:5", false}, std::pair{"events_core:111:1", false},
          std::pair{"events_core:104:9", false}}) {
        EXPECT_EQ(notifications->TryOpenFromNotification(Core::EventNotificationIntent(intent)), opens)
            << intent;
    }
}

// The reminders read the event's own language file, plain: the sample's
// texts carry both reminders' keys.
TEST_F(SnlFeatures, RemindersCarryTheTextsOfTheEventsLanguageFile) {
    // The app's own texts come first and the event's file is added beside them. Each layer is
    // initialised before it is handed to the next.
    auto appTexts = std::make_shared<Localization::LocalizationTextFileProvider>(
        Localization::Testing::FilesOf({Localization::Testing::JsonFile(
            "en", {{"general", "app"}}, true, false, {Localization::Testing::Lang("en")})}),
        nullptr, nullptr, nullptr);
    appTexts->Initialize();
    auto app = std::make_shared<Localization::LocalizationControllerBase>(appTexts);
    app->Initialize();
    Core::SubControllerLocalization texts;
    texts.Initialize(app);
    std::ifstream file(std::string(TALLYRUN_TEST_DATA) +
                           "/snl/bundles/texts/SnakesAndLaddersLocalizationFiles_Full.asset.json",
                       std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto files = Core::LocalizationUtils::ReadFlatTextFiles(bytes, "texts");
    ASSERT_TRUE(files);
    ASSERT_TRUE(texts.TryAddLocalizationEvent(texts.CreateAdditionalProvider(104, 1, files, "", 1, true)));

    // The controller is set up by hand here, because the filled localization has to go into
    // Initialize before the events are set.
    _controller = Controller();
    Core::EventInitializationData core;
    core.Localization = &texts;
    _controller->Initialize(core);
    _controller->SetEvents(Core::ConfiguredEvents{Config(1)});
    auto& meta = _made[0]->MetaData();
    meta.StartDate = Start;
    meta.Duration = 7 * 86400;
    meta.GeneralState = SnakesAndLaddersGeneralState::Active;
    _made[0]->CanShowFullUi_ = true;
    const auto planned = _controller->GetFeature<Core::IEventTypeFeatureNotifications>()->GetNotifications();
    ASSERT_TRUE(planned);
    ASSERT_EQ(planned->size(), 2u);
    EXPECT_EQ((*planned)[0].Title, "The board race is on");
    EXPECT_EQ((*planned)[0].Text, "Roll your dice and climb ahead of the others!");
    EXPECT_EQ((*planned)[1].Title, "Last day of the board race");
    EXPECT_EQ((*planned)[1].Text, "One day left to reach the last cell.");
}

TEST_F(SnlFeatures, WonGamesPayEveryRunningRaceAndStartsClearTheLastIncome) {
    auto& controller = Started();
    controller.SetEvents(Core::ConfiguredEvents{Config(1), Config(2)});
    // The qualified name picks the race of the base fixture; plain Started() gives the module's
    // controller.
    auto& race = RaceFixture::Started();
    _made[0]->Progress_ = &race;
    _made[0]->MetaData().GeneralState = SnakesAndLaddersGeneralState::Active;
    _made[1]->MetaData().GeneralState = SnakesAndLaddersGeneralState::Finished; // untouched
    const auto games = controller.GetFeature<Core::IEventTypeFeatureAnyLevels>();
    ASSERT_TRUE(games);
    _data.Progress->RewardMode = SnakesAndLaddersRewardMode::Balance;
    _data.Progress->RewardsForDifficulty = {{0, 3}};
    // The dice are compared with this first count, so the checks hold whatever the race starts
    // with: 8 more after the first win, 11 more after the second.
    const std::uint32_t dice = race.Dices();

    games->AnyLevelCompleted("default", 1, 0, std::any(SnakesAndLaddersEventLevelData{true, 2.5f}));
    EXPECT_EQ(race.LastAnyLevelIncome(), 8u) << "3 × 2.5 = 7.5, half to even";
    EXPECT_EQ(race.Dices(), dice + 8);
    EXPECT_EQ(_recorder->EventsNamed("lo_get_dice").back().Param("source"), "1");
    // Starting a game clears only the last income; the dice already paid stay.
    games->AnyLevelStarted("default", 1, 0);
    EXPECT_EQ(race.LastAnyLevelIncome(), 0u);

    // A game that was not won pays nothing, and a std::any holding another type, here an int, is
    // passed over without an error.
    games->AnyLevelCompleted("default", 1, 0, std::any(SnakesAndLaddersEventLevelData{false, 1.0f}));
    games->AnyLevelCompleted("default", 1, 0, std::any(7));
    EXPECT_EQ(race.LastAnyLevelIncome(), 0u);
    EXPECT_EQ(race.Dices(), dice + 8);

    // What the game's binding adds to every won game under 104 must be what
    // the race reads back, else no game ever pays dice.
    games->AnyLevelCompleted("default", 1, 0, std::any(SnakesAndLaddersEventLevelData{true, 1.0f}));
    EXPECT_EQ(race.LastAnyLevelIncome(), 3u) << "the binding's won-game details pay";
    EXPECT_EQ(race.Dices(), dice + 11);

    // The state is still Active here, so the Terminated flag alone must stop the payment.
    _made[0]->MetaData().Flags |= static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::Terminated);
    games->AnyLevelCompleted("default", 1, 0, std::any(SnakesAndLaddersEventLevelData{true, 1.0f}));
    EXPECT_EQ(race.Dices(), dice + 11) << "a terminated event earns nothing";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
