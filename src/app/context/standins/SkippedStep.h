#pragma once

#include <string_view>

namespace Corvane::Tallyrun::StandIns {

// A start-up step whose module is not built yet: logs "startup: skipped
// <what>" and does nothing else.
void Skipped(std::string_view what);

} // namespace Corvane::Tallyrun::StandIns
