#pragma once

#include <compare>
#include <optional>
#include <string_view>

// Module versions such as "2.7.1" compared part by part as numbers; a
// missing part counts lower than any given one ("2.7" < "2.7.0"). A text
// that is not a version (empty, a non-digit, an empty part, a part beyond
// 32 bits) compares as none, never as equal, so a damaged saved version is
// never taken for a current one.
namespace Corvane::Tallyrun::Events::Shared {

std::optional<std::strong_ordering> CompareVersions(std::string_view left, std::string_view right);

} // namespace Corvane::Tallyrun::Events::Shared
