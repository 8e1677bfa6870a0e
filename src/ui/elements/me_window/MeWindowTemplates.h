#pragma once

namespace Corvane::UiElements::MeWindowTemplates {

// Names of the kit's Me window templates.
inline constexpr const char* Window = "ui.me.Window";
inline constexpr const char* BigButton = "ui.me.BigButton";
inline constexpr const char* DefaultButton = "ui.me.DefaultButton";
inline constexpr const char* EmptySpace = "ui.me.EmptySpace";

// Registers the window (a MeWindowView) and the three control templates in
// the current runtime, in the theme's colours and sprites at the time they
// are built; again replaces them.
void Register();

} // namespace Corvane::UiElements::MeWindowTemplates
