#pragma once

#include "engine/Color.h"

namespace Corvane::Tallyrun::Events::Core {

// The colours an event gives the continue-or-restart sheet of its games.
struct EventActionSheetData {
    Engine::Color TextDefault;
    Engine::Color TextDisabled;
    Engine::Color SheetBackground;
    Engine::Color BackgroundPressed;
    Engine::Color Separator;
};

} // namespace Corvane::Tallyrun::Events::Core
