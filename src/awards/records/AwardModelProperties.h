#pragma once

#include "awards/records/AbstractAwardModel.h"

namespace Corvane::Awards::DataModels {

// The six properties of AbstractAwardModel over the fields of the same names
// in Self (AwardIdField, ...), which Self declares itself so that its trait
// table can name them in wire order.
template <class Self>
class AwardModelProperties : public AbstractAwardModel {
public:
    std::uint32_t AwardId() const override { return self().AwardIdField; }
    void SetAwardId(std::uint32_t value) override { self().AwardIdField = value; }
    AwardType Type() const override { return self().AwardTypeField; }
    void SetType(AwardType value) override { self().AwardTypeField = value; }
    AwardState State() const override { return self().AwardStateField; }
    void SetState(AwardState value) override { self().AwardStateField = value; }
    std::uint64_t ReceivedTimestamp() const override { return self().ReceivedTimestampField; }
    void SetReceivedTimestamp(std::uint64_t value) override { self().ReceivedTimestampField = value; }
    bool IsWatched() const override { return self().IsWatchedField; }
    void SetIsWatched(bool value) override { self().IsWatchedField = value; }
    bool IsSyncRequired() const override { return self().IsSyncRequiredField; }
    void SetIsSyncRequired(bool value) override { self().IsSyncRequiredField = value; }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace Corvane::Awards::DataModels
