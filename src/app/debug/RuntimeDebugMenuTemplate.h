#pragma once

// The developer menu's template "RuntimeDebugMenu": a column of the eight
// cheat buttons with plain developer labels (not localised), top right of
// its parent.
namespace Corvane::Tallyrun::RuntimeDebugMenuTemplate {

inline constexpr const char* Name = "RuntimeDebugMenu";

void Register();

} // namespace Corvane::Tallyrun::RuntimeDebugMenuTemplate
