#pragma once

#include "engine/Color.h"

// The colours an event gives the game's action sheet (the continue or
// restart choice before an event game).
namespace Corvane::Tallyrun::Events::Core {

struct EventActionSheetData {
    Engine::Color TextDefault = Engine::Color::clear();
    Engine::Color TextDisabled = Engine::Color::clear();
    Engine::Color SheetBackground = Engine::Color::clear();
    Engine::Color BackgroundPressed = Engine::Color::clear();
    Engine::Color Separator = Engine::Color::clear();
    bool operator==(const EventActionSheetData&) const = default;
};

} // namespace Corvane::Tallyrun::Events::Core
