#include "events/book_story/module/BookStoryFeatures.h"

#include "events/book_story/processor/SubControllerProcessor.h"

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

void BookFeatureAnyLevels::AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty) {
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

void BookFeatureAnyLevels::AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                                             const std::any& additionalData) {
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

} // namespace Corvane::Tallyrun::Events::BookStory
