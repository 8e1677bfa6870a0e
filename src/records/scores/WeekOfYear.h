#pragma once

#include "core/runtime/DateTime.h"

namespace Corvane::Tallyrun::Data {

// The week of the year with Monday as the first day and the first full week
// as week 1: the days before the year's first Monday belong to the last week
// of the year before (1 January 2026 is in week 52). Not ISO 8601.
int GetWeekNumber(const Core::DateTime& date);

} // namespace Corvane::Tallyrun::Data
