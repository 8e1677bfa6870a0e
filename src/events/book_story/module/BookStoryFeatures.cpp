/*
 * Implements three optional abilities of the book event type: counting ordinary games, opening a
 * book from a deep link and planning reminders. All of them ask the processor for the books at
 * each call and keep no list of their own, so added or removed books need no notice here. Counting
 * hands games to the strategies, links go through the screens and end in an analytics report, and
 * reminders are gathered by a planner.
 */
#include "events/book_story/module/BookStoryFeatures.h"

#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/IBookScreens.h"
#include "events/book_story/module/SubControllerProcessor.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/shared/EventKitReminders.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

// Negative difficulties become 0 before the cast; without the clamp, -1 would turn into
// 4294967295. The event id is left at its default, since such a game belongs to no particular
// book.
EventPlayRequest OrdinaryGame(const std::string& id, std::int32_t difficulty) {
    EventPlayRequest request;
    request.LevelMode = EventLevelMode::Any;
    request.LevelId = id;
    request.Difficulty = static_cast<std::uint32_t>(std::max(difficulty, 0));
    return request;
}

} // namespace

bool BookFeatureAnyLevels::IsSuitableGameMode(std::int32_t mode) const {
    // With an empty mode list this is false for each mode, so both handlers below return before
    // they build a request.
    return std::ranges::find(_gameModes, mode) != _gameModes.end();
}

void BookFeatureAnyLevels::AnyLevelStarted(const std::string& id, std::int32_t mode,
                                           std::int32_t difficulty) {
    if (!IsSuitableGameMode(mode)) {
        return;
    }
    const EventPlayRequest request = OrdinaryGame(id, difficulty);
    for (BookStoryEvent* event : _processor.EventList()) {
        // Books without a strategy are passed over; the others receive the same request, so one
        // game can count for several books.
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
    // Links for another target are turned down before the report, so they leave no trace in this
    // module's analytics.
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
    // Failed attempts are reported too. The meta is null whenever nothing opened, even if the link
    // named a book that exists but could not be shown.
    EventsBookStoryAnalytics::Deeplink(opened ? &opened->AnalyticsMeta() : nullptr,
                                       deeplink.OriginalDeeplink(), opened != nullptr);
    return opened != nullptr;
}

bool BookFeatureDeepLink::TryOpen(BookStoryEvent& event) {
    const BookStoryEventState state = event.Progress().State();
    if (!_screens || (state != BookStoryEventState::Active && state != BookStoryEventState::Completed)) {
        return false;
    }
    // The screens' own answer is the result: a refusal counts as not opened, and TryOpenAnyEvent
    // then goes on to the next book.
    return _screens->OpenEventScreenInternal(event.EventId(), Placement, false, false);
}

BookStoryEvent* BookFeatureDeepLink::TryOpenEventById(std::uint32_t eventId) {
    BookStoryEvent* event = _processor.GetEvent(eventId);
    // An unknown id and a known book that could not be opened both give null, and no other book is
    // tried instead.
    return event && TryOpen(*event) ? event : nullptr;
}

BookStoryEvent* BookFeatureDeepLink::TryOpenAnyEvent() {
    for (BookStoryEvent* event : _processor.EventList()) {
        // TryOpen shows the screen as it tests, so the loop must stop at the first success; going
        // on could open a second book over it. The order of the event list decides which book
        // wins.
        if (TryOpen(*event)) {
            return event;
        }
    }
    return nullptr;
}

} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Tallyrun::Events::BookStory {

const Shared::ReminderPlanner::Parameters& BookFeatureNotifications::Plan() {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid and later calls cost nothing.
    static const Shared::ReminderPlanner::Parameters plan =
        Shared::EventKitFiveReminders(Constants::EventTypeId, 18, 28, "storybook_notiffication_",
                                      "um_book_notiffication_", {"1d", "1l", "2d", "3l", "5l"});
    return plan;
}

std::optional<std::vector<EventNotificationData>> BookFeatureNotifications::GetNotifications() {
    const std::vector<BookStoryEvent*> events = _processor.EventList();
    if (events.empty()) {
        return std::nullopt;
    }
    // The provider is asked anew at each call, so texts that become available later are picked up.
    // Testing _texts first matters because calling an empty std::function throws.
    Shared::ReminderPlanner planner = Shared::EventKitPlanner(Plan(), _texts ? _texts() : nullptr);
    for (BookStoryEvent* event : events) {
        ProgressController& progress = event->Progress();
        // TryAddLocalizationSettings does work besides answering, so it stands last:
        // short-circuiting keeps it from running for books that an earlier condition already rules
        // out.
        if (event->IsRemoved() || event->IsSkipped() || event->IsFinishedByTime() ||
            event->IsAutoFinishedByTime() || progress.IsCompletedState() ||
            !event->Packages().TryAddLocalizationSettings(Core::Records::EventPackageType::Resources)) {
            continue;
        }
        planner.Add({event->EventId(), Core::Records::DateTimeExt::FromUnixTimestamp(progress.StartTime()),
                     Core::Records::DateTimeExt::FromUnixTimestamp(progress.FinishTime()),
                     progress.Data().IsEventScreenShown()});
    }
    // One planner collects all books and is emptied only after the loop, since the limit of one
    // reminder a day spans books. If every book was skipped, the result is that of a planner with
    // nothing added.
    return planner.Take();
}

} // namespace Corvane::Tallyrun::Events::BookStory
