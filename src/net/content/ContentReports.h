#pragma once

#include "platform/api/IGameErrorsAndExceptionsAnalyticsSender.h"

#include <optional>
#include <string_view>

namespace Corvane::Net::Content {

// The game's handled-error report of the content providers; dropped while
// no sender is installed.
void Report(std::string_view source, Platform::ExceptionReason reason, std::optional<std::string_view> object,
            std::optional<std::string_view> message);

// A resource name is appended to the content address and to a cache folder:
// only relative names of plain parts ("a/b.cvr") may be; absolute names,
// "." or "..", backslashes and empty parts are refused.
bool IsSafeRelativeName(std::string_view name);

} // namespace Corvane::Net::Content
