/*
 * Holds the data of one claim; the shorter constructors fill in defaults and pass on to the next
 * fuller one, down to the one that sets the fields. The parameters are written Awards::AwardType
 * because inside the class the plain name finds the accessor AwardType().
 */
#include "awards/ClaimAwardModel.h"

#include "awards/DateTimeExtensions.h"
#include "core/runtime/CTime.h"

#include <utility>

namespace Corvane::Awards {

ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, Awards::AwardType type, bool isSyncRequired,
                                 std::uint64_t receivedTime, bool isWatched, Params additionalParams)
    : _awardId(awardId), _awardType(type), _isSyncRequired(isSyncRequired), _receivedTime(receivedTime),
      _isWatched(isWatched), _additionalParams(std::move(additionalParams)) {}

// The date becomes seconds through ToUnixTime, which counts the date's own fields whatever its
// kind.
ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, Awards::AwardType type, bool isSyncRequired,
                                 const Core::DateTime& received, bool isWatched, Params additionalParams)
    : ClaimAwardModel(awardId, type, isSyncRequired, DateTimeExtensions::ToUnixTime(received), isWatched,
                      std::move(additionalParams)) {}

ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, Awards::AwardType type, bool isSyncRequired,
                                 const Core::DateTime& received, Params additionalParams)
    : ClaimAwardModel(awardId, type, isSyncRequired, received, false, std::move(additionalParams)) {}

// The clock is read once, here, so ReceivedTime() stays the same however late the claim is
// handled.
ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, Awards::AwardType type, bool isSyncRequired,
                                 Params additionalParams)
    : ClaimAwardModel(awardId, type, isSyncRequired, Core::CTime::Now(), false, std::move(additionalParams)) {
}

} // namespace Corvane::Awards
