#pragma once

#include "base/Result.h"

namespace Corvane::Serialization {

// Why a safe encode or decode of a record failed; the failure carries the
// caught exception.
enum class RecordFailureReason { UnsupportedType, SerializeError, ParseError };

// A record's bytes or a decoded record, or why not.
template <typename T> using RecordResult = Base::Result<T, RecordFailureReason>;

} // namespace Corvane::Serialization
