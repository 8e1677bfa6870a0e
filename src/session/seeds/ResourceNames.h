#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"

#include <optional>
#include <string>
#include <string_view>

// Names of downloadable packages that remote settings give: they become part
// of a resource path, so only plain short names are used.
namespace Corvane::Tallyrun::Generators::ResourceNames {

inline constexpr std::size_t MaxNameLength = 64;

// Not empty, at most 64 characters, each an ASCII letter, digit, "_" or "-".
bool IsSafeName(std::string_view name);

// The remote name of `key` as a resource path part: none for a missing or
// empty one; one that is not safe is reported as a game data error (reason
// invalid_value, the key as object) to `errors` and gives none too.
std::optional<std::string> CheckedRemoteName(const std::optional<std::string>& name, std::string_view key,
                                             Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);

// The loaded package's name: the text after its first "/" without the last
// four characters ("start_conditions/abc.cvr" gives "abc"). A text too short
// for that comes back unchanged.
std::string NameAfterFolder(std::string_view path);

} // namespace Corvane::Tallyrun::Generators::ResourceNames
