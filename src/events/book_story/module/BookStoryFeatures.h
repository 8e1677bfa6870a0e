#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/shared/ReminderPlanner.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
}

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;

class IBookScreens;
class SubControllerProcessor;

// Counts the ordinary games of the listed game types for every book in the
// any-level mode; the game lists none, so only the books' own games count
// (their strategies count those). A loss counts nothing. Main thread.
class BookFeatureAnyLevels final : public Core::IEventTypeFeatureAnyLevels {
public:
    using Core::IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    BookFeatureAnyLevels(SubControllerProcessor& processor, std::vector<std::int32_t> gameModes)
        : _processor(processor), _gameModes(std::move(gameModes)) {}
    bool IsSuitableGameMode(std::int32_t mode) const;
    void AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;
    void AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                           const std::any& additionalData) override;

private:
    SubControllerProcessor& _processor;
    std::vector<std::int32_t> _gameModes;
};

// "storybook" links: with "eventid" that book, else the first book whose
// screen opens, each only while Active or Completed, placement
// "g_event_reminder"; every such link is reported ("lo_deeplink"). An
// "eventid" that is not a number opens nothing. Without screens nothing
// opens. Both given outlive it. Main thread.
class BookFeatureDeepLink final : public Core::IEventTypeFeatureDeeplink {
public:
    static constexpr const char* Target = "storybook";
    static constexpr const char* Placement = "g_event_reminder";
    BookFeatureDeepLink(SubControllerProcessor& processor, IBookScreens* screens)
        : _processor(processor), _screens(screens) {}
    bool TryOpenByDeeplink(const Core::EventDeeplink& deeplink) override;

private:
    BookStoryEvent* TryOpenEventById(std::uint32_t eventId);
    BookStoryEvent* TryOpenAnyEvent();
    bool TryOpen(BookStoryEvent& event);

    SubControllerProcessor& _processor;
    IBookScreens* _screens;
};

// The book's reminders for the game's local notifications: up to five per
// running book (its start day, its second day, five and three days before
// its end and its last day, at 18:28), one a day over all books. A
// completed, removed or skipped book, one finished by time and one whose
// Resources texts cannot be registered get none. A tap on a reminder is
// the framework's. Main thread; the processor outlives it.
class BookFeatureNotifications final : public Core::IEventTypeFeatureNotifications {
public:
    // `texts` answers the framework's texts; null: the reminders' texts are empty.
    BookFeatureNotifications(SubControllerProcessor& processor,
                             std::function<Core::SubControllerLocalization*()> texts)
        : _processor(processor), _texts(std::move(texts)) {}

    // None when the module has no event.
    std::optional<std::vector<EventNotificationData>> GetNotifications() override;

    // The book's five reminders, their texts and times.
    static const Shared::ReminderPlanner::Parameters& Plan();

private:
    SubControllerProcessor& _processor;
    std::function<Core::SubControllerLocalization*()> _texts;
};

// Without the book's screens there is nothing to show on the win screen:
// this answers as a type without the feature would.
class BookFeatureWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t /*gameMode*/) override {
        return std::nullopt;
    }
};

} // namespace Corvane::Tallyrun::Events::BookStory
