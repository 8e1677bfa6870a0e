#pragma once

#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <cstdint>

namespace Corvane::VaneUI::Widgets::WidgetSelectionHelper {

enum class WidgetType : std::int32_t { None = 0, Progress = 1, Promo = 2 };

// Which card an event shows in `gameMode`: none for an absent setup or a
// mode value outside the enumeration.
WidgetType GetWidgetType(const VaneWidgetSetup* setup, std::int32_t gameMode, bool eventHasProgress);

} // namespace Corvane::VaneUI::Widgets::WidgetSelectionHelper
