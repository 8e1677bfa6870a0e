#pragma once

#include "events/framework/common/EventKitLevels.h"
#include "events/postcard/event/PostcardEventOnboarding.h"
#include "events/postcard/module/IPostcardEventParts.h"
#include "events/postcard/progress/PostcardEventProgressController.h"

#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// What the levels provider reaches of one live event; valid for one call.
struct PostcardLevelsTarget {
    const IPostcardEventParts& Event;
    PostcardEventProgressController& Progress;
    PostcardEventOnboarding& Onboarding;
};

// The postcard's levels provider: the game starts an event level through
// RequestLevelStart and reports its result here by the request's event id.
// A report for an id the module does not hold (never had, or terminated)
// is dropped without a word. Reports name the postcard played as "stage"
// (from 1, taken before the completion) and the cell's grid place as "loc".
// Main thread.
class SubControllerLevels final
    : public Core::EventKitLevels<std::optional<PostcardLevelsTarget>, PostcardLevelsTarget> {
public:
    using EventKitLevels::EventKitLevels;
    using EventKitLevels::EventLevelCompleted;

    // Fills in the event's identity and asks the game for the level.
    void InvokeRequestLevelStart(const IPostcardEventParts& ev, EventPlayRequest request);
    // The event's current Levels package's file of that name hash.
    std::optional<Core::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventId,
                                                              std::uint32_t fileHash) override;
    void EventLevelStarted(const EventPlayRequest& request) override;
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const Core::BoostersUsed& boosters) override;
    void EventLevelProgressChanged(const EventPlayRequest& request, float progress) override;
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;

private:
    void Lose(const EventPlayRequest& request, std::uint32_t timeSec,
              const Core::BoostersUsed& boosters) override;
};

} // namespace Corvane::Tallyrun::Events::Postcard
