#pragma once

#include "core/runtime/DateTime.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Data {

// Dates as the old JSON files wrote them: "2020-05-01T10:30:00", with an
// optional fraction of a second and an optional "Z" or "+hh:mm" offset.
namespace LegacyDates {

// The date as local time (a date with an offset converted), or none for a
// text of another form.
std::optional<Core::DateTime> ParseJsonDate(const std::string& text);
// The member `name` of `object` as ParseJsonDate reads it; the earliest date
// (0001-01-01, local) when it is missing or unreadable.
Core::DateTime ReadDate(const nlohmann::json& object, const char* name);

} // namespace LegacyDates

} // namespace Corvane::Tallyrun::Data
