#pragma once

#include "base/Subscription.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/contract/EventsAdapters.h"

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// Per-type extra data of a game result, by event type id; may be absent.
using SubsData = std::map<std::uint32_t, std::any>;

// Game results, event levels and level packages. Idle while the framework
// is disabled; the any-level and score reports go to the open types with
// the matching feature, the event-level operations to the registered,
// enabled type of the request (temporarily disabled or not).
class EventsPublicApiLevels {
public:
    explicit EventsPublicApiLevels(EventsController& controller) : _controller(&controller) {}

    // A module's play request reaches the game directly, enabled or not.
    void Initialize(IEventsAdapterLevels& adapter);

    void AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty);
    // Each type gets the entry under its id, or an empty value.
    void AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                           const SubsData* additionalSubsData);
    void AnyLevelLose(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                      const SubsData* additionalSubsData);
    void LevelScorePointsAchieved(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                                  std::uint32_t points, const SubsData* additionalSubsData);

    void EventLevelStarted(const EventPlayRequest& request);
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const BoostersUsed& boosters, const std::any& additionalSubData);
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec, const BoostersUsed& boosters,
                        const std::any& additionalSubData);
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                        const std::any& additionalSubData);
    void EventsLevelProgressChanged(const EventPlayRequest& request, float progress);

    // A file of an event's level package, by name hash or by name.
    std::optional<LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                        std::uint32_t fileHash);
    std::optional<LevelPackBytes> GetBytesFromLevelPack(const EventPlayRequest& request,
                                                        std::uint32_t fileHash);
    std::optional<LevelPackBytes> GetBytesFromLevelPack(const EventPlayRequest& request,
                                                        const std::string& fileName);
    std::optional<LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                        const std::string& fileName);
    // The file as UTF-8 text: "" when there is none, none only while idle.
    std::optional<std::string> GetStringFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                      std::uint32_t fileHash);
    std::optional<std::string> GetStringFromLevelPack(const EventPlayRequest& request,
                                                      std::uint32_t fileHash);
    std::optional<std::string> GetStringFromLevelPack(const EventPlayRequest& request,
                                                      const std::string& fileName);
    std::optional<std::string> GetStringFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                      const std::string& fileName);
    void ClearEventsLevelsProgress(std::uint32_t eventType, bool onlyLevelsInProgress);

private:
    EventsController* _controller;
    IEventsAdapterLevels* _adapter = nullptr;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Events::Core
