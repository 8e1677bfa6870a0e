#pragma once

#include "avatars/protocol/AvatarsCatalogModels.h"

#include <optional>
#include <string>
#include <string_view>

// What makes a catalog unusable, as one text of comma-separated findings
// ("cdn count is 0,no valid cdn"); none for a valid catalog. Entries name
// content paths that become cache paths, so a `res` must be a relative path
// inside its folder, and a content host must be an http(s) address.
namespace Corvane::Avatars::AvatarsCatalogValidation {

// A non-empty http:// or https:// address.
bool IsValidCdn(std::string_view cdn);
// Relative, without "..", "\" or an empty part.
bool IsSafeResPath(std::string_view res);

std::optional<std::string> Validate(const AvatarsCatalogResponseBasicModel& catalog);
std::optional<std::string> Validate(const AvatarsCatalogResponseSpecialModel& catalog);
std::optional<std::string> Validate(const AvatarsCatalogResponseGeneralModel& catalog);

} // namespace Corvane::Avatars::AvatarsCatalogValidation
