#pragma once

#include "awards/records/AbstractAwardModel.h"

#include <cstdint>

namespace Corvane::Awards::DataModels {

// The fields that cups and trophies share, first on the wire in both, and
// the six properties of AbstractAwardModel over them. Each record's trait
// table lists them (a base's fields would follow the record's own).
class AwardModelProperties : public AbstractAwardModel {
public:
    std::uint32_t AwardIdField = 0;
    AwardType AwardTypeField = AwardType::None;
    AwardState AwardStateField = AwardState::None;
    // A cup's claim time while locked, the time of winning once accepted.
    std::uint64_t ReceivedTimestampField = 0;
    bool IsWatchedField = false;
    bool IsSyncRequiredField = false;

    std::uint32_t AwardId() const override { return AwardIdField; }
    void SetAwardId(std::uint32_t value) override { AwardIdField = value; }
    AwardType Type() const override { return AwardTypeField; }
    void SetType(AwardType value) override { AwardTypeField = value; }
    AwardState State() const override { return AwardStateField; }
    void SetState(AwardState value) override { AwardStateField = value; }
    std::uint64_t ReceivedTimestamp() const override { return ReceivedTimestampField; }
    void SetReceivedTimestamp(std::uint64_t value) override { ReceivedTimestampField = value; }
    bool IsWatched() const override { return IsWatchedField; }
    void SetIsWatched(bool value) override { IsWatchedField = value; }
    bool IsSyncRequired() const override { return IsSyncRequiredField; }
    void SetIsSyncRequired(bool value) override { IsSyncRequiredField = value; }
};

} // namespace Corvane::Awards::DataModels
