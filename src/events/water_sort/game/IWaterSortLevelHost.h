#pragma once

#include "events/water_sort/records/WaterSortEventDataModel.h"

#include <cstdint>
#include <string_view>

// What the pour game asks of the running event: its moves, its saved record,
// analytics and what follows a won level.
namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortLevelHost {
public:
    virtual ~IWaterSortLevelHost() = default;

    // The event's record (its Progress is the level in play); null once
    // the event is gone, which a tween's callback may still meet.
    virtual WaterSortEventDataModel* EventData() = 0;
    virtual std::uint32_t Currency() const = 0;
    // Spends one move and saves; false (nothing changed) at 0 moves.
    virtual bool DecreaseCurrency() = 0;
    // A level analytics event ("lo_level_start") of the level in play.
    virtual void SendLevelEvent(std::string_view name) = 0;
    virtual void Save() = 0;
    // Onboarding counts a completed level.
    virtual void CompleteLevel() = 0;
    // Marks the level completed, advances the sequence, raises level-complete.
    virtual void OnLevelCompleted() = 0;
    // The get-more-moves flow.
    virtual void OpenMoreMoves() = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
