#pragma once

#include "awards/records/AwardEventModel.h"
#include "awards/records/AwardType.h"
#include "core/runtime/DateTime.h"

#include <cstdint>
#include <optional>

namespace Corvane::Awards {

// What a caller hands the awards manager to claim one award. The given
// parameters are copied; without them AdditionalParams stays absent.
class ClaimAwardModel {
public:
    using Params = std::optional<DataModels::AdditionalParamsMap>;

    ClaimAwardModel(std::uint32_t awardId, AwardType type, bool isSyncRequired, std::uint64_t receivedTime,
                    bool isWatched, Params additionalParams);
    ClaimAwardModel(std::uint32_t awardId, AwardType type, bool isSyncRequired,
                    const Core::DateTime& received, bool isWatched, Params additionalParams);
    // Not watched.
    ClaimAwardModel(std::uint32_t awardId, AwardType type, bool isSyncRequired,
                    const Core::DateTime& received, Params additionalParams);
    // Received now (CTime::Now() at construction), not watched.
    ClaimAwardModel(std::uint32_t awardId, AwardType type, bool isSyncRequired, Params additionalParams);

    std::uint32_t AwardId() const { return _awardId; }
    Awards::AwardType AwardType() const { return _awardType; }
    bool IsSyncRequired() const { return _isSyncRequired; }
    std::uint64_t ReceivedTime() const { return _receivedTime; }
    bool IsWatched() const { return _isWatched; }
    const Params& AdditionalParams() const { return _additionalParams; }

private:
    std::uint32_t _awardId;
    Awards::AwardType _awardType;
    bool _isSyncRequired;
    std::uint64_t _receivedTime;
    bool _isWatched;
    Params _additionalParams;
};

} // namespace Corvane::Awards
