#pragma once

#include "session/api/events/EventWinScreenData.h"

namespace Corvane::Tallyrun::Events::Core {

// The colours of the continue-or-restart sheet while it shows an event.
struct EventActionSheetData {
    EventWinScreenData::Rgba TextDefault;
    EventWinScreenData::Rgba TextDisabled;
    EventWinScreenData::Rgba SheetBackground;
    EventWinScreenData::Rgba BackgroundPressed;
    EventWinScreenData::Rgba Separator;
};

} // namespace Corvane::Tallyrun::Events::Core
