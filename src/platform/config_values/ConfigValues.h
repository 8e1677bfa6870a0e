#pragma once

#include "base/Result.h"
#include "core/api/CorvaneAnalytics.h"
#include "session/api/platform/IConfigController.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

// The conversion rules of the remote configuration's values, shared by the
// configuration module and whatever reads configuration files without the
// platform bridge (tallyrun-session). A value that does not convert gives a
// parse_error with a message for the report, never an exception. Callers
// include <nlohmann/json.hpp>.
namespace Corvane::Platform::ConfigValues {

template <typename T> using Conversion = Base::Result<T, HandledExceptionReason>;

// Booleans give 1 and 0, floats round halves to the even neighbour, texts
// are trimmed and may start with '+'; out of the 32-bit range is an error.
Conversion<std::int32_t> ToInt(const nlohmann::json& value);
// Booleans give 1 and 0; texts are trimmed, lose their commas and may start
// with '+'.
Conversion<float> ToFloat(const nlohmann::json& value);
// Texts as they are, numbers in the invariant culture, booleans as "True"
// and "False", null as no text; objects and arrays are errors.
Conversion<ConfigText> ToText(const nlohmann::json& value);
// Objects and null; anything else is an error.
Conversion<nlohmann::json> ToRecord(const nlohmann::json& value);
// Members missing from `target` are added, nulls keep the target's,
// objects merge member by member, arrays gain the items they lack.
void Merge(nlohmann::json& target, const nlohmann::json& configured);

} // namespace Corvane::Platform::ConfigValues
