#pragma once

#include "events/framework/records/RecordRuleResult.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core::Records {

// How many of a set of conditions a player must reach before an event opens
// to them gradually.
struct GradualLaunchConfig {
    Serialization::Dictionary<std::uint32_t, std::uint32_t> Conditions; // condition id to required count
    std::uint32_t Count = 0;                                            // how many conditions must be reached

    // Fails with "Conditions is null or empty", "Count is greater than the
    // number of conditions" or "Condition with key:'<id>' is zero" (the
    // first such condition in order).
    RuleResult IsValid() const;
};

} // namespace Corvane::Tallyrun::Events::Core::Records

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Core::Records::GradualLaunchConfig> {
    using Record = Tallyrun::Events::Core::Records::GradualLaunchConfig;
    static constexpr std::string_view Name = "GradualLaunchConfig";
    static constexpr std::uint8_t ClassId = 7;
    static constexpr auto Fields = FieldList(Field(1, &Record::Conditions), Field(2, &Record::Count));
};

// Payload type 2, the host list's number: what the service's own files carry.
template <>
struct ContainerTraits<Tallyrun::Events::Core::Records::GradualLaunchConfig>
    : Container<2, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
