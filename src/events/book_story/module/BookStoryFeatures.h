#pragma once

#include "events/framework/contract/EventTypeFeatures.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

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

// Until the book has screens there is nothing to remind of, open or show on
// the win screen: these answer as a type without the feature would.
class BookFeatureNotifications final : public Core::IEventTypeFeatureNotifications {};
class BookFeatureDeepLink final : public Core::IEventTypeFeatureDeeplink {};
class BookFeatureWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t /*gameMode*/) override { return std::nullopt; }
};

} // namespace Corvane::Tallyrun::Events::BookStory
