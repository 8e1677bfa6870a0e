#pragma once

#include "events/framework/common/EventKitLevels.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/holiday/records/HolidayLevelData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

class SubControllerProcessor;

class PreparationEvent;

// The module's door for event levels: play requests out to the game, the
// level pack's bytes, and event-level results in to the event they name.
// A request for an event no instance has does nothing. The processor
// outlives it. Main thread.
class SubControllerLevels final : public Core::EventKitLevels<PreparationEvent*> {
public:
    using EventKitLevels::EventLevelCompleted;

    SubControllerLevels(SubControllerProcessor& processor, ResourceBytes resourceBytes);

    void RequestLevel(const EventPlayRequest& request) { _requestLevelStart.Invoke(request); }
    std::optional<Core::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventId,
                                                              std::uint32_t fileHash) override;
    void EventLevelStarted(const EventPlayRequest& request) override;
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const Core::BoostersUsed& boosters) override;
    void EventLevelProgressChanged(const EventPlayRequest& request, float progress) override;
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;

private:
    // Analytics only: a lost event level costs nothing.
    void Lose(const EventPlayRequest& request, std::uint32_t timeSec,
              const Core::BoostersUsed& boosters) override;
};

// Ordinary games and match points of the listed game types, handed to every
// holiday instance's progress in list order. Main thread.
class PreparationEventFeatureAnyLevels final : public Core::IEventTypeFeatureAnyLevels {
public:
    using Core::IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    using Core::IEventTypeFeatureAnyLevels::AnyLevelLose;
    PreparationEventFeatureAnyLevels(SubControllerProcessor& processor, std::vector<std::int32_t> gameModes)
        : _processor(processor), _gameModes(std::move(gameModes)) {}
    bool IsSuitableGameMode(std::int32_t mode) const;
    void AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;
    void AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                           const std::any& additionalData) override;
    void AnyLevelLose(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                      const std::any& additionalData) override;

private:
    SubControllerProcessor& _processor;
    std::vector<std::int32_t> _gameModes;
};

class PreparationEventFeatureScorePoints final : public Core::IEventTypeFeatureScorePoints {
public:
    PreparationEventFeatureScorePoints(SubControllerProcessor& processor, std::vector<std::int32_t> gameModes)
        : _processor(processor), _gameModes(std::move(gameModes)) {}
    bool IsSuitableGameMode(std::int32_t mode) const;
    void LevelScorePointsAchieved(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                                  std::uint32_t points, const std::any& additionalData) override;

private:
    SubControllerProcessor& _processor;
    std::vector<std::int32_t> _gameModes;
};

} // namespace Corvane::Tallyrun::Events::Preparation
