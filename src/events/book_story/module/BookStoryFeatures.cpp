#include "events/book_story/module/BookStoryFeatures.h"

#include "core/runtime/CTime.h"
#include "events/book_story/BookStoryConstants.h"
#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/IBookScreens.h"
#include "events/book_story/processor/SubControllerProcessor.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

EventPlayRequest OrdinaryGame(const std::string& id, std::int32_t difficulty) {
    EventPlayRequest request;
    request.LevelMode = EventLevelMode::Any;
    request.LevelId = id;
    request.Difficulty = static_cast<std::uint32_t>(std::max(difficulty, 0));
    return request;
}

} // namespace

bool BookFeatureAnyLevels::IsSuitableGameMode(std::int32_t mode) const {
    return std::ranges::find(_gameModes, mode) != _gameModes.end();
}

void BookFeatureAnyLevels::AnyLevelStarted(const std::string& id, std::int32_t mode,
                                           std::int32_t difficulty) {
    if (!IsSuitableGameMode(mode)) {
        return;
    }
    const EventPlayRequest request = OrdinaryGame(id, difficulty);
    for (BookStoryEvent* event : _processor.EventList()) {
        if (BaseLevelsStrategy* strategy = event->Progress().LevelsStrategy()) {
            strategy->AnyLevelStarted(request);
        }
    }
}

void BookFeatureAnyLevels::AnyLevelCompleted(const std::string& id, std::int32_t mode,
                                             std::int32_t difficulty, const std::any& additionalData) {
    if (!IsSuitableGameMode(mode)) {
        return;
    }
    const EventPlayRequest request = OrdinaryGame(id, difficulty);
    for (BookStoryEvent* event : _processor.EventList()) {
        if (BaseLevelsStrategy* strategy = event->Progress().LevelsStrategy()) {
            strategy->AnyLevelCompleted(request, additionalData);
        }
    }
}

bool BookFeatureDeepLink::TryOpenByDeeplink(const Core::EventDeeplink& deeplink) {
    if (!deeplink.IsValid() || deeplink.Target() != Target) {
        return false;
    }
    BookStoryEvent* opened = nullptr;
    if (deeplink.IsParameter(Core::EventDeeplink::EventIdParameter)) {
        // A link naming a book opens that one or none, also when the id is no number.
        const auto eventId = deeplink.IsEventIdParameter();
        opened = eventId ? TryOpenEventById(*eventId) : nullptr;
    } else {
        opened = TryOpenAnyEvent();
    }
    EventsBookStoryAnalytics::Deeplink(opened ? &opened->AnalyticsMeta() : nullptr,
                                       deeplink.OriginalDeeplink(), opened != nullptr);
    return opened != nullptr;
}

bool BookFeatureDeepLink::TryOpen(BookStoryEvent& event) {
    const BookStoryEventState state = event.Progress().State();
    if (!_screens || (state != BookStoryEventState::Active && state != BookStoryEventState::Completed)) {
        return false;
    }
    return _screens->OpenEventScreenInternal(event.EventId(), Placement, false, false);
}

BookStoryEvent* BookFeatureDeepLink::TryOpenEventById(std::uint32_t eventId) {
    BookStoryEvent* event = _processor.GetEvent(eventId);
    return event && TryOpen(*event) ? event : nullptr;
}

BookStoryEvent* BookFeatureDeepLink::TryOpenAnyEvent() {
    for (BookStoryEvent* event : _processor.EventList()) {
        if (TryOpen(*event)) {
            return event;
        }
    }
    return nullptr;
}

} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using Planner = Shared::ReminderPlanner;

// A lower value wins a day.
enum class Priority : std::uint8_t { Start = 0, DayLast = 1, Day2 = 2, DayUntil3 = 3, DayUntil5 = 4 };

Planner::Kind Reminder(const char* id, const char* title, const char* body, Priority priority,
                       Planner::Day when, int days) {
    return {id, title, body, static_cast<std::uint8_t>(priority), when, days};
}

} // namespace

const Planner::Parameters& BookFeatureNotifications::Plan() {
    using Day = Planner::Day;
    static const Planner::Parameters plan{
        Constants::EventTypeId,
        18,
        28,
        8,
        30,
        20,
        58,
        {Reminder("storybook_notiffication_start_", "um_book_notiffication_1d_title",
                  "um_book_notiffication_1d_body", Priority::Start, Day::Start, 0),
         Reminder("storybook_notiffication_1dayleft_", "um_book_notiffication_1l_title",
                  "um_book_notiffication_1l_body", Priority::DayLast, Day::BeforeFinish, 0),
         Reminder("storybook_notiffication_day_2_", "um_book_notiffication_2d_title",
                  "um_book_notiffication_2d_body", Priority::Day2, Day::AfterStart, 1),
         Reminder("storybook_notiffication_3daysleft_", "um_book_notiffication_3l_title",
                  "um_book_notiffication_3l_body", Priority::DayUntil3, Day::BeforeFinish, 3),
         Reminder("storybook_notiffication_5daysleft_", "um_book_notiffication_5l_title",
                  "um_book_notiffication_5l_body", Priority::DayUntil5, Day::BeforeFinish, 5)}};
    return plan;
}

std::optional<std::vector<EventNotificationData>> BookFeatureNotifications::GetNotifications() {
    const std::vector<BookStoryEvent*> events = _processor.EventList();
    if (events.empty()) {
        return std::nullopt;
    }
    Core::SubControllerLocalization* texts = _texts ? _texts() : nullptr;
    Planner planner(
        Plan(),
        [texts](const std::string& key, std::uint32_t eventId) {
            return texts ? texts->GetTranslation(key, Constants::EventTypeId, eventId, false, false)
                               .value_or("")
                         : std::string();
        },
        Corvane::Core::CTime::Now());
    for (BookStoryEvent* event : events) {
        ProgressController& progress = event->Progress();
        if (event->IsRemoved() || event->IsSkipped() || event->IsFinishedByTime() ||
            event->IsAutoFinishedByTime() || progress.IsCompletedState() ||
            !event->Packages().TryAddLocalizationSettings(Core::Records::EventPackageType::Resources)) {
            continue;
        }
        planner.Add({event->EventId(), Core::Records::DateTimeExt::FromUnixTimestamp(progress.StartTime()),
                     Core::Records::DateTimeExt::FromUnixTimestamp(progress.FinishTime()),
                     progress.Data().IsEventScreenShown()});
    }
    return planner.Take();
}

} // namespace Corvane::Tallyrun::Events::BookStory
