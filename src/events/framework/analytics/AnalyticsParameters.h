#pragma once

#include "storage/serialization/Dictionary.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Corvane::Tallyrun::Events::Core::Analytics {

// One parameter of an events analytics event, of the kind it is sent as.
using ParamValue = std::variant<std::string, std::int32_t, std::uint32_t, std::uint16_t, float>;
// Parameters in the order they are sent.
using AnalyticsParameters = Serialization::Dictionary<std::string, ParamValue>;

} // namespace Corvane::Tallyrun::Events::Core::Analytics
