#pragma once

#include "awards/records/AwardState.h"
#include "awards/records/AwardType.h"

#include <cstdint>

namespace Corvane::Awards::DataModels {

// What cups and trophies share. Models are held by std::shared_ptr and
// compared by identity; every lookup in the module goes by AwardId.
class AbstractAwardModel {
public:
    virtual ~AbstractAwardModel() = default;

    virtual std::uint32_t AwardId() const = 0;
    virtual void SetAwardId(std::uint32_t value) = 0;
    virtual AwardType Type() const = 0;
    virtual void SetType(AwardType value) = 0;
    virtual AwardState State() const = 0;
    virtual void SetState(AwardState value) = 0;
    // Seconds since 1970 of the local wall clock counted as if UTC
    // (DateTimeExtensions::ToUnixTime).
    virtual std::uint64_t ReceivedTimestamp() const = 0;
    virtual void SetReceivedTimestamp(std::uint64_t value) = 0;
    // Seen by the player since it was won.
    virtual bool IsWatched() const = 0;
    virtual void SetIsWatched(bool value) = 0;
    // Still to be posted to the user-awards service.
    virtual bool IsSyncRequired() const = 0;
    virtual void SetIsSyncRequired(bool value) = 0;

protected:
    AbstractAwardModel() = default;
    AbstractAwardModel(const AbstractAwardModel&) = default;
    AbstractAwardModel& operator=(const AbstractAwardModel&) = default;
};

} // namespace Corvane::Awards::DataModels
