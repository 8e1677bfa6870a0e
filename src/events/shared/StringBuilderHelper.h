#pragma once

#include <optional>
#include <string>
#include <string_view>

// The error texts of the event modules' checks: every failed check appends
// a token ending in a comma; the text, less its last comma, is the error,
// and no token means no error. A nested check's text goes into its outer
// token unchanged, inner commas included.
namespace Corvane::Tallyrun::Events::Shared::StringBuilderHelper {

// Creates the builder at the first token, then appends `text` (which
// carries its own comma).
void CreateAndAppend(std::optional<std::string>& builder, std::string_view text);

// The error: none when nothing was appended, else the text less its last
// character.
std::optional<std::string> Finish(std::optional<std::string> builder);

} // namespace Corvane::Tallyrun::Events::Shared::StringBuilderHelper
