#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/holiday/records/HolidayLevelData.h"
#include "storage/serialization/Dictionary.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

class SubControllerProcessor;

// The holiday data a won or lost ordinary game carries, as the game's
// binding puts it in the result under type 101.

// The boosters a level used, as the level analytics take them.
Serialization::Dictionary<std::string, std::string> BoostersOf(const Core::BoostersUsed& boosters);

// The module's door for event levels: play requests out to the game, the
// level pack's bytes, and event-level results in to the event they name.
// A request for an event no instance has does nothing. The processor
// outlives it. Main thread.
class SubControllerLevels final : public Core::IEventTypeProviderLevels {
public:
    using Core::IEventTypeProviderLevels::EventLevelCompleted;
    using Core::IEventTypeProviderLevels::EventLevelLose;

    // A resource of a saved package by its name hash: (type, id, hash).
    using ResourceBytes =
        std::function<std::optional<Core::LevelPackBytes>(std::uint32_t, std::uint32_t, std::uint32_t)>;

    SubControllerLevels(SubControllerProcessor& processor, ResourceBytes resourceBytes)
        : _processor(processor), _resourceBytes(std::move(resourceBytes)) {}

    LevelStartEvent& RequestLevelStart() override { return _requestLevelStart; }
    void RequestLevel(const EventPlayRequest& request) { _requestLevelStart.Invoke(request); }
    std::optional<Core::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventId,
                                                              std::uint32_t fileHash) override;
    void EventLevelStarted(const EventPlayRequest& request) override;
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const Core::BoostersUsed& boosters) override;
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec) override {
        EventLevelLose(request, timeSec, {}, {});
    }
    void EventLevelProgressChanged(const EventPlayRequest& request, float progress) override;
    // Analytics only: a lost event level costs nothing.
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                        const Core::BoostersUsed& boosters, const std::any& additionalData) override;
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;

private:
    SubControllerProcessor& _processor;
    ResourceBytes _resourceBytes;
    LevelStartEvent _requestLevelStart;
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
