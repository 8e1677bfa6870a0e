#pragma once

#include "base/Event.h"

namespace Corvane::Engine {

// The current host as an application: frame rate, focus and quitting.
namespace Application {

int targetFrameRate();
void SetTargetFrameRate(int value);
bool isFocused();
// Always true: there is no editor.
inline bool isPlaying() { return true; }
void Quit();
Base::Event<>& quitting();
Base::Event<bool>& focusChanged();

} // namespace Application

} // namespace Corvane::Engine
