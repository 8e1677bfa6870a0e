#pragma once

// The holiday card's views, used when the Resources data names none that
// is registered: the standard card that tells its body where its button is,
// and the body with its bar, counter, gift and completed mark.
namespace Corvane::Tallyrun::Events::Preparation::HolidayWidgetTemplates {

inline constexpr const char* Card = "EventPreparation/WidgetCard";
inline constexpr const char* Content = "EventPreparation/WidgetContent";

// Registers both (again replaces them).
void Register();

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayWidgetTemplates
