#pragma once

#include "events/framework/contract/EventTypeFeatures.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// Until the book has its reminders and cards there is nothing to remind of
// or show on the win screen: these answer as a type without the feature would.
class BookFeatureNotifications final : public Core::IEventTypeFeatureNotifications {};
class BookFeatureWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t /*gameMode*/) override { return std::nullopt; }
};

} // namespace Corvane::Tallyrun::Events::BookStory
