#pragma once

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core::Records {

// The identity and life state every module's event meta record starts with,
// over the module's own flag, state and finish-reason enumerations (each one
// byte but the flags, eight). A module's record derives from it and adds its
// own fields; the trait table lists them with ModuleEventMetaFields, so that
// the wire keeps these nine first (a `using Base` would put them last).
template <class Flag, class State, class Reason> struct ModuleEventMeta {
    std::uint32_t EventId = 0;
    std::uint32_t StartDate = 0;          // unix seconds, once the start conditions are met
    std::uint32_t Duration = 0;           // seconds from StartDate to the end
    std::uint8_t GeneralState = 0;        // State
    std::uint64_t Flags = 0;              // Flag bits; every other bit is kept as read
    std::uint8_t FinishReason = 0;        // Reason
    std::uint32_t MarkedFinishedDate = 0; // unix seconds (local clock) when marked finished; 0 while actual
    std::string AnalyticsId;              // may be empty (absent) in a stored record
    std::uint8_t Segment = 0;             // balance segment, valid once chosen

    State GeneralStateEnum() const { return static_cast<State>(GeneralState); }
    void SetGeneralState(State state) { GeneralState = static_cast<std::uint8_t>(state); }
    Reason FinishReasonEnum() const { return static_cast<Reason>(FinishReason); }
    void SetFinishReason(Reason reason) { FinishReason = static_cast<std::uint8_t>(reason); }
    Flag FlagsEnum() const { return static_cast<Flag>(Flags); }

    // Every bit of `flag` (or of `bits`, some of them maybe unnamed) is set.
    bool HasFlag(std::uint64_t bits) const { return (Flags & bits) == bits; }
    bool HasFlag(Flag flag) const { return HasFlag(static_cast<std::uint64_t>(flag)); }
    void SetFlag(Flag flag) { Flags |= static_cast<std::uint64_t>(flag); }
    void ClearFlag(Flag flag) { Flags &= ~static_cast<std::uint64_t>(flag); }

    // Marked finished at `nowUnix`, set aside as removed from the config when
    // asked. Saves nothing.
    void TransformToFinished(bool isRemovedFromConfig, std::uint32_t nowUnix) {
        if (isRemovedFromConfig) {
            SetFlag(Flag::RemovedFromConfig);
        }
        MarkedFinishedDate = nowUnix;
    }
    // The same at the shared clock's now.
    void TransformToFinished(bool isRemovedFromConfig) {
        TransformToFinished(isRemovedFromConfig, DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now()));
    }
    // Back among the configured events. Saves nothing.
    void TransformToActual() {
        ClearFlag(Flag::RemovedFromConfig);
        MarkedFinishedDate = 0;
    }
};

// A meta record's trait fields: the base's nine at indices 1 to 9, then the
// record's own (`own`, indices from 10) in wire order.
template <class Record, class... Own> consteval auto ModuleEventMetaFields(Own... own) {
    using Serialization::Field;
    return Serialization::FieldList(Field(1, &Record::EventId), Field(2, &Record::StartDate),
                                    Field(3, &Record::Duration), Field(4, &Record::GeneralState),
                                    Field(5, &Record::Flags), Field(6, &Record::FinishReason),
                                    Field(7, &Record::MarkedFinishedDate), Field(8, &Record::AnalyticsId),
                                    Field(9, &Record::Segment), own...);
}

} // namespace Corvane::Tallyrun::Events::Core::Records
