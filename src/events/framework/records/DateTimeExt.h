#pragma once

#include "core/extensions/CoreDateTimeUnixExt.h"

// Unix seconds (32-bit unsigned) to and from date-times, as the event records
// store times: the core's conversion, under the name the event modules use.
namespace Corvane::Tallyrun::Events::Core::Records::DateTimeExt {

using Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp;
using Extensions::DateTimeUnix::CoreDateTimeUnixExt::ToUnixTimestamp;

} // namespace Corvane::Tallyrun::Events::Core::Records::DateTimeExt
