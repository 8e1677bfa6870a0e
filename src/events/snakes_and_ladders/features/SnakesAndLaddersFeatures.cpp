/*
 * Passes level results, reminder requests, notification taps and links from the game to the board
 * races held by the processor. Level results reach races that are Active and not terminated;
 * reminders also require that the full UI can be shown. Taps and links return whether an event
 * really opened.
 */
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/links/EventNotificationIntent.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/features/SnakesAndLaddersFeatureAnyLevels.h"
#include "events/snakes_and_ladders/features/SnakesAndLaddersFeatureDeeplink.h"
#include "events/snakes_and_ladders/features/SnakesAndLaddersFeatureNotifications.h"
#include "events/snakes_and_ladders/features/SnakesAndLaddersReminders.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// Terminated is a flag apart from GeneralState, so a record can still read Active while carrying
// it; both must be tested.
bool IsRunning(ISnakesAndLaddersEvent& event) {
    const auto& meta = event.MetaData();
    return meta.GeneralState == SnakesAndLaddersGeneralState::Active &&
           (meta.Flags & static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::Terminated)) == 0;
}

// Events without a progress controller are passed over, so f always receives a real race.
template <typename F> void ForEachRunningRace(SnakesAndLaddersController& controller, F&& f) {
    for (const auto& event : controller.Processor().Events()) {
        if (auto* progress = event->Progress(); progress && IsRunning(*event)) {
            f(*progress);
        }
    }
}

} // namespace

void SnakesAndLaddersFeatureAnyLevels::AnyLevelStarted(const std::string&, std::int32_t, std::int32_t) {
    ForEachRunningRace(_controller,
                       [](SnakesAndLaddersEventProgressController& race) { race.ResetLastAnyLevelData(); });
}

void SnakesAndLaddersFeatureAnyLevels::AnyLevelLose(const std::string&, std::int32_t, std::int32_t) {
    ForEachRunningRace(_controller,
                       [](SnakesAndLaddersEventProgressController& race) { race.ResetLastAnyLevelData(); });
}

void SnakesAndLaddersFeatureAnyLevels::AnyLevelCompleted(const std::string&, std::int32_t mode,
                                                         std::int32_t difficulty,
                                                         const std::any& additionalData) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. The race is still told of the win, with null data.
    const auto* data = std::any_cast<SnakesAndLaddersEventLevelData>(&additionalData);
    ForEachRunningRace(_controller, [&](SnakesAndLaddersEventProgressController& race) {
        race.AnyLevelCompleted(mode, difficulty, data);
    });
}

std::optional<std::vector<EventNotificationData>> SnakesAndLaddersFeatureNotifications::GetNotifications() {
    const auto& events = _controller.Processor().Events();
    // No events at all gives no answer, whereas events of which none qualifies still go to Plan as
    // an empty list.
    if (events.empty()) {
        return std::nullopt;
    }
    std::vector<SnakesAndLaddersReminders::RunningEvent> running;
    for (const auto& event : events) {
        if (IsRunning(*event) && event->IsCanShowFullUi()) {
            const auto& meta = event->MetaData();
            running.push_back(
                {meta.EventId, meta.StartDate, meta.Duration,
                 (meta.Flags & static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::ScreenShown)) != 0});
        }
    }
    return SnakesAndLaddersReminders::Plan(running, SnakesAndLaddersController::Now(), _controller.Texts());
}

bool SnakesAndLaddersFeatureNotifications::TryOpenFromNotification(
    const Core::EventNotificationIntent& intent) {
    if (!intent.IsValid() || intent.EventTypeId() != Constants::Common::EventTypeId) {
        return false;
    }
    // An intent naming event 7 tries that event alone; if it cannot open, the result is false and
    // no other is tried.
    return intent.IsValidEventId() ? _controller.TryOpenEventById(intent.EventId()) != nullptr
                                   : _controller.TryOpenAnyEvent() != nullptr;
}

bool SnakesAndLaddersFeatureDeeplink::TryOpenByDeeplink(const Core::EventDeeplink& deeplink) {
    // A foreign or invalid link leaves here, before the report, so it is not counted as this
    // module's.
    if (!deeplink.IsValid() || deeplink.UrlScheme() != Constants::Common::Deeplink) {
        return false;
    }
    const auto eventId = deeplink.IsEventIdParameter();
    ISnakesAndLaddersEvent* opened =
        eventId ? _controller.TryOpenEventById(*eventId) : _controller.TryOpenAnyEvent();
    // Reported after the attempt so the outcome is known; a failed one has no event and passes a
    // null source.
    SnakesAndLaddersAnalytics::Deeplink(opened ? &opened->AnalyticsSource() : nullptr,
                                        deeplink.OriginalDeeplink(), opened != nullptr);
    return opened != nullptr;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
