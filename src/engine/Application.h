#pragma once

#include "base/Event.h"

#include <string>

namespace Corvane::Engine {

// The current host as an application: frame rate, focus and quitting.
namespace Application {

int targetFrameRate();
void SetTargetFrameRate(int value);
bool isFocused();
// Always true: there is no editor.
inline bool isPlaying() {
    return true;
}
// The application's version text ("0.1.0"): the one that request headers,
// the about screen and version checks of saved content use.
const std::string& version();
// The device's system memory in megabytes, as SDL reports it.
int systemMemorySize();
void Quit();
Base::Event<>& quitting();
Base::Event<bool>& focusChanged();

} // namespace Application

} // namespace Corvane::Engine
